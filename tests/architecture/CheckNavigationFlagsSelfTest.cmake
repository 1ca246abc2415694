# Runs CheckNavigationFlags.cmake over a small tree written here, one file per case, and checks
# that it names exactly the files that write a flag (and passes on the clean part).
#
#   cmake -DCHECK=<CheckNavigationFlags.cmake> -DWORK=<scratch folder> -P CheckNavigationFlagsSelfTest.cmake

if(NOT CHECK OR NOT WORK)
  message(FATAL_ERROR "CheckNavigationFlagsSelfTest: pass -DCHECK=<script> -DWORK=<scratch folder>")
endif()

# file | its line | whether the check must name it
set(cases
  "Classes/hub/Assigns.cpp|    isOpenShopScreen = 3|yes"
  "Classes/kit/Tight.cpp|isShowMore=1|yes"
  "Classes/coins/AfterAnIf.cpp|    if (ready) isOpenReward = 0|yes"
  "Classes/minigames/Compound.cpp|    isOpenShopScreen += 1|yes"
  "Classes/hub/Decrements.cpp|    isFromMainScreen--|yes"
  "tests/game/Increments.cpp|    ++isOpenMiniLevel|yes"
  "desktop/TakesTheAddress.cpp|    int* flag = &isShowMorePopup|yes"
  "Classes/frame/NavigationState.cpp|    isOpenShopScreen = 3|no"
  "Classes/hub/Compares.cpp|    if (isOpenShopScreen == 3) return|no"
  "Classes/hub/ComparesMore.cpp|    if (isOpenShopScreen != 3 && isShowMore <= 1 && isExitView >= 0) return|no"
  "Classes/coins/Ands.cpp|    return ready && isOpenReward|no"
  "Classes/kit/Comment.cpp|    // isOpenShopScreen = 3 once the chooser is up|no"
  "Classes/kit/Member.cpp|    saved.isOpenSettingPanel = true|no"
  "Classes/kit/Pointer.cpp|    saved->isComeFromToolsShopScreen = 1|no"
  "Classes/kit/LookAlike.cpp|    isShowMoreButton = 1|no"
)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/Classes")
set(expected "")
set(named "")
set(clean "")
foreach(entry IN LISTS cases)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 path)
  list(GET parts 1 line)
  list(GET parts 2 mustName)
  file(WRITE "${WORK}/${path}" "void f() {\n${line};\n}\n")
  string(STRIP "${line}" statement)
  if(mustName STREQUAL "yes")
    list(APPEND expected "${path}: ${statement}")
    list(APPEND named "${path}")
  else()
    list(APPEND clean "${path}")
  endif()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/SelfTestRun.cmake)
wellbo_run_self_test(CheckNavigationFlagsSelfTest "${CHECK}" "${WORK}" "CheckNavigationFlags: @COUNT@ write" ""
                     expected named clean)
