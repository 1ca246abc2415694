# Fails when a game or engine library calls the C library's arc4random instead of the game's
# seeded one. The game's arc4random (engine/platform/Platform.h) is an inline C++ function, so a
# source that forgets that header still compiles, against <stdlib.h>'s unseeded generator, and
# --seed no longer makes its runs repeat. Only such a source leaves the plain C symbol undefined.
#
#   cmake -DNM=<nm> -DLIBRARIES="<lib>;<lib>..." -P CheckRandomSource.cmake

if(NOT NM OR NOT LIBRARIES)
  message(FATAL_ERROR "CheckRandomSource: pass -DNM=<nm> and -DLIBRARIES=<libraries>")
endif()

set(broken 0)
foreach(library IN LISTS LIBRARIES)
  execute_process(COMMAND ${NM} -A -u ${library} OUTPUT_VARIABLE undefined RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "CheckRandomSource: ${NM} could not read ${library}")
  endif()
  string(REGEX MATCHALL "[^\n]* U arc4random(_uniform|_buf)?\n" hits "${undefined}")
  foreach(hit IN LISTS hits)
    string(STRIP "${hit}" hit)
    message("${hit}: calls the C library's generator; include engine/platform/Platform.h")
    math(EXPR broken "${broken} + 1")
  endforeach()
endforeach()
if(broken GREATER 0)
  message(FATAL_ERROR "CheckRandomSource: ${broken} object(s) use an unseeded random source")
endif()
