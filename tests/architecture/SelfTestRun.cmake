# The shared half of a check's self-test: the caller has written a small tree into WORK, one
# file per case, and lists which files the check must name (with the report line it must print)
# and which it must leave alone. The check is run over the tree and must fail naming exactly
# those, with their count; then, the named files removed, it must pass.
#
#   wellbo_run_self_test(NAME CHECK WORK COUNT_REGEX LINE_END EXPECTED_LINES NAMED_FILES CLEAN_FILES)
#     NAME         the self-test's name, for its messages
#     COUNT_REGEX  what the check prints with the count of findings; @COUNT@ stands for it
#     LINE_END     what must follow an expected line in the report ("\n" where it is a whole line)
#     EXPECTED_LINES, NAMED_FILES, CLEAN_FILES: names of list variables (files relative to WORK)

function(wellbo_run_self_test name check work count_regex line_end expected_var named_var clean_var)
  execute_process(COMMAND "${CMAKE_COMMAND}" -DROOT=${work} -P "${check}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(all "${out}${err}\n")
  set(failures "")
  if(result EQUAL 0)
    list(APPEND failures "the check passed a tree it should fail")
  endif()
  foreach(line IN LISTS ${expected_var})
    string(FIND "${all}" "${line}${line_end}" at)
    if(at LESS 0)
      list(APPEND failures "not named: ${line}")
    endif()
  endforeach()
  foreach(path IN LISTS ${clean_var})
    string(FIND "${all}" "${path}:" at)
    if(at GREATER -1)
      list(APPEND failures "named though it breaks no rule: ${path}")
    endif()
  endforeach()
  list(LENGTH ${expected_var} count)
  string(REPLACE "@COUNT@" "${count}" counted "${count_regex}")
  if(NOT all MATCHES "${counted}")
    list(APPEND failures "the count of findings is not ${count}")
  endif()

  # The clean files alone pass.
  foreach(path IN LISTS ${named_var})
    file(REMOVE "${work}/${path}")
  endforeach()
  execute_process(COMMAND "${CMAKE_COMMAND}" -DROOT=${work} -P "${check}"
                  RESULT_VARIABLE cleanResult OUTPUT_VARIABLE cleanOut ERROR_VARIABLE cleanErr)
  if(NOT cleanResult EQUAL 0)
    list(APPEND failures "the check failed a clean tree: ${cleanOut}${cleanErr}")
  endif()

  if(failures)
    string(REPLACE ";" "\n  " report "${failures}")
    message(FATAL_ERROR "${name}:\n  ${report}\nThe check printed:\n${all}")
  endif()
  message(STATUS "${name}: ${count} findings named, the clean tree passes")
endfunction()
