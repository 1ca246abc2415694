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
set(clean "")
foreach(entry IN LISTS cases)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 path)
  list(GET parts 1 line)
  list(GET parts 2 named)
  file(WRITE "${WORK}/${path}" "void f() {\n${line};\n}\n")
  string(STRIP "${line}" statement)
  if(named STREQUAL "yes")
    list(APPEND expected "${path}: ${statement}")
  else()
    list(APPEND clean "${path}")
  endif()
endforeach()

execute_process(COMMAND "${CMAKE_COMMAND}" -DROOT=${WORK} -P "${CHECK}"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(all "${out}${err}")
set(failures "")
if(result EQUAL 0)
  list(APPEND failures "the check passed a tree that writes flags")
endif()
foreach(line IN LISTS expected)
  string(FIND "${all}" "${line}" at)
  if(at LESS 0)
    list(APPEND failures "not named: ${line}")
  endif()
endforeach()
foreach(path IN LISTS clean)
  string(FIND "${all}" "${path}:" at)
  if(at GREATER -1)
    list(APPEND failures "named though it writes no flag: ${path}")
  endif()
endforeach()
list(LENGTH expected count)
if(NOT all MATCHES "CheckNavigationFlags: ${count} write")
  list(APPEND failures "the count of writes is not ${count}")
endif()

# The clean files alone pass.
foreach(entry IN LISTS cases)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 path)
  list(GET parts 2 named)
  if(named STREQUAL "yes")
    file(REMOVE "${WORK}/${path}")
  endif()
endforeach()
execute_process(COMMAND "${CMAKE_COMMAND}" -DROOT=${WORK} -P "${CHECK}"
                RESULT_VARIABLE cleanResult OUTPUT_VARIABLE cleanOut ERROR_VARIABLE cleanErr)
if(NOT cleanResult EQUAL 0)
  list(APPEND failures "the check failed a clean tree: ${cleanOut}${cleanErr}")
endif()

if(failures)
  string(REPLACE ";" "\n  " report "${failures}")
  message(FATAL_ERROR "CheckNavigationFlagsSelfTest:\n  ${report}\nThe check printed:\n${all}")
endif()
message(STATUS "CheckNavigationFlagsSelfTest: ${count} writes named, the clean tree passes")
