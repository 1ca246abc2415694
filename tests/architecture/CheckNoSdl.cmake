# Fails when one of the engine's core libraries (everything the phone's library is made of,
# less the game) calls into SDL, SDL_image, SDL_ttf or SDL_mixer. Only the desktop's backends
# (engine/render/sdl, engine/audio/sdl_mixer) and desktop/ may: a phone has no SDL.
#
#   cmake -DNM=<nm> -DLIBRARIES="<lib>;<lib>..." -P CheckNoSdl.cmake

if(NOT NM OR NOT LIBRARIES)
  message(FATAL_ERROR "CheckNoSdl: pass -DNM=<nm> and -DLIBRARIES=<libraries>")
endif()

set(broken 0)
foreach(library IN LISTS LIBRARIES)
  execute_process(COMMAND ${NM} -A -u ${library} OUTPUT_VARIABLE undefined RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "CheckNoSdl: ${NM} could not read ${library}")
  endif()
  string(REGEX MATCHALL "[^\n]* U (SDL_|IMG_|TTF_|Mix_)[A-Za-z0-9_]*\n" hits "${undefined}")
  foreach(hit IN LISTS hits)
    string(STRIP "${hit}" hit)
    message("${hit}: the engine's core must not call SDL")
    math(EXPR broken "${broken} + 1")
  endforeach()
endforeach()
if(broken GREATER 0)
  message(FATAL_ERROR "CheckNoSdl: ${broken} call(s) into SDL from the engine's core")
endif()
message(STATUS "CheckNoSdl: the engine's core libraries call no SDL")
