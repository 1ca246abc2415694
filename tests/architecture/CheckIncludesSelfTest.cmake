# Runs CheckIncludes.cmake over a small tree written here, one file per case, and checks that it
# names exactly the files that break a rule and fails for them (and passes on the clean part).
#
#   cmake -DCHECK=<CheckIncludes.cmake> -DWORK=<scratch folder> -P CheckIncludesSelfTest.cmake

if(NOT CHECK OR NOT WORK)
  message(FATAL_ERROR "CheckIncludesSelfTest: pass -DCHECK=<script> -DWORK=<scratch folder>")
endif()

# file | its include line | whether the check must name it
set(cases
  "kit/UpToHub.h|#include \"hub/LevelScreen.h\"|yes"
  "kit/UpToTreatment.cpp|#include \"treatments/BrainView.h\"|yes"
  "kit/UpToApp.cpp|  #  include \"app/TreatmentRegistry.h\"|yes"
  "frame/UpToMiniGame.h|#include <minigames/Matching.h>|yes"
  "frame/UpToHub.cpp|#include \"hub/Doctor.h\"|yes"
  "hub/UpToTreatment.cpp|#include \"treatments/EarView.h\"|yes"
  "hub/UpToApp.h|#include \"app/ScreenOpener.h\"|yes"
  "treatments/UpToHub.cpp|#include \"hub/LevelScreen.h\"|yes"
  "minigames/deep/UpToApp.cpp|#include \"app/GameScreens.h\"|yes"
  "kit/Sideways.cpp|#include \"kit/TreatmentScene.h\"|no"
  "kit/Down.cpp|#include \"frame/Navigation.h\"|no"
  "kit/Engine.cpp|#include \"engine/core/Node.h\"|no"
  "kit/OnlyAComment.cpp|// the hub's #include \"hub/LevelScreen.h\" is not ours to take|no"
  "kit/LookAlike.cpp|#include \"hubcap/Wheel.h\"|no"
  "hub/Down.cpp|#include \"kit/ZoomPresentation.h\"|no"
  "hub/Coins.cpp|#include \"coins/LabelCoins.h\"|no"
  "app/Wiring.cpp|#include \"treatments/BrainView.h\"|no"
  "coins/Wallet.cpp|#include \"frame/SettingsKeys.h\"|no"
)

file(REMOVE_RECURSE "${WORK}")
set(expected "")
set(clean "")
foreach(entry IN LISTS cases)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 path)
  list(GET parts 1 line)
  list(GET parts 2 named)
  file(WRITE "${WORK}/Classes/${path}" "#pragma once\n${line}\n")
  if(named STREQUAL "yes")
    list(APPEND expected "Classes/${path}:2: ${line}")
  else()
    list(APPEND clean "Classes/${path}")
  endif()
endforeach()

execute_process(COMMAND "${CMAKE_COMMAND}" -DROOT=${WORK} -P "${CHECK}"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(all "${out}${err}")
set(failures "")
if(result EQUAL 0)
  list(APPEND failures "the check passed a tree with bad includes")
endif()
foreach(line IN LISTS expected)
  string(FIND "${all}" "${line}\n" at)
  if(at LESS 0)
    list(APPEND failures "not named: ${line}")
  endif()
endforeach()
foreach(path IN LISTS clean)
  string(FIND "${all}" "${path}:" at)
  if(at GREATER -1)
    list(APPEND failures "named though its include is allowed: ${path}")
  endif()
endforeach()
list(LENGTH expected count)
if(NOT all MATCHES "CheckIncludes: ${count} include\\(s\\)")
  list(APPEND failures "the count of bad includes is not ${count}")
endif()

# The clean files alone pass.
foreach(entry IN LISTS cases)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 path)
  list(GET parts 2 named)
  if(named STREQUAL "yes")
    file(REMOVE "${WORK}/Classes/${path}")
  endif()
endforeach()
execute_process(COMMAND "${CMAKE_COMMAND}" -DROOT=${WORK} -P "${CHECK}"
                RESULT_VARIABLE cleanResult OUTPUT_VARIABLE cleanOut ERROR_VARIABLE cleanErr)
if(NOT cleanResult EQUAL 0)
  list(APPEND failures "the check failed a clean tree: ${cleanOut}${cleanErr}")
endif()

if(failures)
  string(REPLACE ";" "\n  " report "${failures}")
  message(FATAL_ERROR "CheckIncludesSelfTest:\n  ${report}\nThe check printed:\n${all}")
endif()
message(STATUS "CheckIncludesSelfTest: ${count} bad includes named, the clean tree passes")
