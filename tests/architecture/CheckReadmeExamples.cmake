# The READMEs' worked examples are the files the test suite builds and plays: each example file
# stands in its README whole, word for word. Run with -DROOT=<repository>.
set(examples
    "README.md|tests/game/minigames/TapTheStar.h"
    "README.md|tests/game/minigames/TapTheStar.cpp"
    "Classes/README.md|tests/game/treatments/OnePieceView.h"
    "Classes/README.md|tests/game/treatments/OnePieceView.cpp")
set(bad "")
foreach(example ${examples})
  string(REPLACE "|" ";" parts "${example}")
  list(GET parts 0 readme)
  list(GET parts 1 source)
  file(READ ${ROOT}/${readme} text)
  file(READ ${ROOT}/${source} code)
  string(FIND "${text}" "${code}" at)
  if(at EQUAL -1)
    list(APPEND bad "${readme} does not show ${source} as it is")
  endif()
endforeach()
if(bad)
  list(JOIN bad "\n" report)
  message(FATAL_ERROR "worked examples that left their files:\n${report}")
endif()
