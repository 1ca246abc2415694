# Fails when a built library or program needs an SDL library (SDL2, SDL2_image, SDL2_ttf,
# SDL2_mixer) among its shared libraries: the phone has none of them. The SDL symbols it
# imports are checked by tests/architecture/CheckNoSdl.cmake.
#
#   cmake -DREADELF=<readelf> -DLIBRARY=libwellbo.so -P CheckNeedsNoSdl.cmake
cmake_minimum_required(VERSION 3.20)

if(NOT READELF OR NOT LIBRARY)
  message(FATAL_ERROR "CheckNeedsNoSdl: pass -DREADELF=<readelf> and -DLIBRARY=<library>")
endif()
execute_process(COMMAND ${READELF} -d ${LIBRARY} OUTPUT_VARIABLE dynamic RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "CheckNeedsNoSdl: ${READELF} could not read ${LIBRARY}")
endif()
string(REGEX MATCHALL "Shared library: \\[[^]]*\\]" needed "${dynamic}")
if(NOT needed)
  message(FATAL_ERROR "CheckNeedsNoSdl: ${LIBRARY} needs no shared library at all: not the library meant")
endif()
set(sdl)
foreach(entry IN LISTS needed)
  if(entry MATCHES "\\[(lib)?SDL2")
    list(APPEND sdl "${entry}")
  endif()
endforeach()
if(sdl)
  list(JOIN sdl "\n  " text)
  message(FATAL_ERROR "CheckNeedsNoSdl: ${LIBRARY} needs SDL:\n  ${text}")
endif()
list(LENGTH needed count)
message(STATUS "CheckNeedsNoSdl: ${LIBRARY} needs ${count} shared libraries, none of them SDL")
