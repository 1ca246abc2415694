# Fails when a source outside the navigation module writes a navigation flag. Every screen reads
# the flags, but only the named moves of Classes/frame/NavigationState.cpp set them, so each
# step of play changes its flags together and the back key's order stays in one table.
#
#   cmake -DROOT=<folder that holds Classes/> -P CheckNavigationFlags.cmake
#
# Prints one line per write ("path: the statement"), then fails. A write is an assignment
# (plain or compound), an increment or decrement, or taking the flag's address; a comparison
# or a member of the same name (after "." or "->") is not one.

if(NOT ROOT OR NOT IS_DIRECTORY "${ROOT}/Classes")
  message(FATAL_ERROR "CheckNavigationFlags: pass -DROOT=<folder that holds Classes/>, got '${ROOT}'")
endif()

set(flags "isOpenSettingPanel|isOpenMiniGameFromSettingPanel|isOpenMultiLanguage|isOpenMiniLevel|isOpenReward|isOpenShopScreen|isComeFromToolsShopScreen|isLevelScreen|isShowMore|isShowMorePopup|isFromMainScreen|isExitView")
# The one file that may write them.
set(module "Classes/frame/NavigationState.cpp")

set(before "(^|[^A-Za-z0-9_.>&])")
set(after "([^A-Za-z0-9_]|$)")
set(assignment "${before}(${flags})[ \t]*([-+*/%&|^]|<<|>>)?=([^=]|$)")
set(step "(\\+\\+|--)[ \t]*(${flags})${after}|${before}(${flags})[ \t]*(\\+\\+|--)")
set(address "${before}&[ \t]*(${flags})${after}")

set(broken 0)
foreach(folder Classes desktop jni engine tests bench fuzz)
  file(GLOB_RECURSE sources "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH name "${ROOT}" "${source}")
    if(name STREQUAL module)
      continue()
    endif()
    file(STRINGS "${source}" lines REGEX "(${flags})")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "//.*$" "" code "${line}")
      if(code MATCHES "${assignment}" OR code MATCHES "${step}" OR code MATCHES "${address}")
        string(STRIP "${code}" code)
        message("${name}: ${code}")
        math(EXPR broken "${broken} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()
if(broken GREATER 0)
  message(FATAL_ERROR "CheckNavigationFlags: ${broken} write(s) of a navigation flag outside ${module}; "
                      "add or use a move of NavigationState instead")
endif()
