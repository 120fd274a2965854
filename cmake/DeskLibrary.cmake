# desk_library(<target> [FOLDERS <sub-folders>...] [USES <libraries>...])
# The library of one folder of the program: every *.cpp of the calling folder and of the
# FOLDERS named (a folder with a CMakeLists.txt of its own is a library of its own) but a
# program's entry point, Main.cpp. USES names the libraries this one may call, lower
# layers and the system's; scripts/check-layers.py reads these calls and holds every
# include to them.
# A folder without sources is an interface library with the same uses.
function(desk_library target)
  cmake_parse_arguments(ARG "" "" "FOLDERS;USES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(folder ${ARG_FOLDERS})
    file(GLOB more CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${more})
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
  if(sources)
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC desk_options ${ARG_USES})
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE desk_options ${ARG_USES})
  endif()
endfunction()
