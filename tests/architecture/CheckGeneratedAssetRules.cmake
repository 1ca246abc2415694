# The asset tools write into the committed assets folder, and the Makefile generator deletes a
# build rule's output whenever the rule's command changes, so that the next build makes it
# again. The asset targets are built only on request: an asset that is a rule's output would
# be deleted by the next configure after such a change and stay deleted. So every generating
# rule has a stamp in the build folder as its output and names the assets as byproducts.
# The check configures the project afresh and reads the generator's list of rule outputs.
#
#   cmake -DROOT=repo -DASSETS=repo/assets -DWORK=scratch -P CheckGeneratedAssetRules.cmake
cmake_minimum_required(VERSION 3.20)

file(REMOVE_RECURSE "${WORK}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -S "${ROOT}" -B "${WORK}" -G "Unix Makefiles" -DWELLBO_BUILD_TESTS=OFF
          -DWELLBO_BUILD_BENCH=OFF "-DWELLBO_ASSET_DIR=${ASSETS}"
  RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(failed)
  message(FATAL_ERROR "the project does not configure:\n${out}")
endif()
file(STRINGS "${WORK}/CMakeFiles/CMakeRuleHashes.txt" rules REGEX "^[0-9a-f]+ ")
list(LENGTH rules count)
if(count EQUAL 0)
  message(FATAL_ERROR "no build rules listed in ${WORK}/CMakeFiles/CMakeRuleHashes.txt")
endif()
set(problems)
foreach(rule ${rules})
  string(REGEX REPLACE "^[0-9a-f]+ " "" output "${rule}")
  string(FIND "${output}" "${ASSETS}/" at)
  if(at EQUAL 0)
    list(APPEND problems "${output}")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "build rules whose output is a committed asset (make a stamp the output and the asset a byproduct):\n  ${text}")
endif()
message(STATUS "${count} build rules, none with a committed asset as its output")
