# desk_library(<target> [USES <libraries>...])
# The library of one folder of the program: every *.cpp of the calling folder (not of its
# sub-folders, which are libraries of their own) but a program's entry point, Main.cpp.
# USES names the libraries this one may call, lower layers and the system's; the layers
# are checked by scripts/check-layers.py.
# A folder whose sources are still to come is an interface library with the same uses.
function(desk_library target)
  cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
  if(sources)
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC desk_options ${ARG_USES})
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE desk_options ${ARG_USES})
  endif()
endfunction()
