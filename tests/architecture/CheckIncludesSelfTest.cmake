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
set(named "")
set(clean "")
foreach(entry IN LISTS cases)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 path)
  list(GET parts 1 line)
  list(GET parts 2 mustName)
  file(WRITE "${WORK}/Classes/${path}" "#pragma once\n${line}\n")
  if(mustName STREQUAL "yes")
    list(APPEND expected "Classes/${path}:2: ${line}")
    list(APPEND named "Classes/${path}")
  else()
    list(APPEND clean "Classes/${path}")
  endif()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/SelfTestRun.cmake)
wellbo_run_self_test(CheckIncludesSelfTest "${CHECK}" "${WORK}" "CheckIncludes: @COUNT@ include\\(s\\)" "\n"
                     expected named clean)
