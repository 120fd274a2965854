# minizip from Debian's zlib source package, against MinGW's static zlib.
if(NOT ZLIB_SOURCE_DIR OR NOT EXISTS ${ZLIB_SOURCE_DIR}/contrib/minizip/zip.c)
  message(FATAL_ERROR "ZLIB_SOURCE_DIR must name the unpacked zlib source package "
                      "(scripts/setup.sh fetches it)")
endif()

find_library(ZLIB_STATIC NAMES libz.a REQUIRED)
set(MINIZIP_DIR ${ZLIB_SOURCE_DIR}/contrib/minizip)
add_library(minizip STATIC
  ${MINIZIP_DIR}/ioapi.c ${MINIZIP_DIR}/iowin32.c ${MINIZIP_DIR}/zip.c ${MINIZIP_DIR}/unzip.c)
target_include_directories(minizip SYSTEM PUBLIC ${MINIZIP_DIR})
target_compile_definitions(minizip PUBLIC NOCRYPT PRIVATE _CRT_SECURE_NO_WARNINGS)
target_compile_options(minizip PRIVATE -w)
target_link_libraries(minizip PUBLIC ${ZLIB_STATIC})
