# Fails when a game source includes a folder its layer must not reach. The game's folders, from
# the bottom: frame/, kit/, treatments/ and minigames/, hub/, app/ (see Classes/README.md). Only
# app/ wires screens together; everything else reaches other screens through
# frame/Navigation.h.
#
#   cmake -DROOT=<folder that holds Classes/> -P CheckIncludes.cmake
#
# Prints one line per include against the rules ("path:line: #include ..."), then fails.

if(NOT ROOT OR NOT IS_DIRECTORY "${ROOT}/Classes")
  message(FATAL_ERROR "CheckIncludes: pass -DROOT=<folder that holds Classes/>, got '${ROOT}'")
endif()

# folder : the folders its files must not include
set(rules
  "frame:hub,treatments,minigames,app"
  "kit:hub,treatments,minigames,app"
  "treatments:hub,app"
  "minigames:hub,app"
  "hub:treatments,app"
)

set(broken 0)
foreach(rule IN LISTS rules)
  string(REPLACE ":" ";" parts "${rule}")
  list(GET parts 0 folder)
  list(GET parts 1 banned)
  string(REPLACE "," "|" banned "${banned}")
  file(GLOB_RECURSE sources "${ROOT}/Classes/${folder}/*.h" "${ROOT}/Classes/${folder}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" lines)
    file(RELATIVE_PATH name "${ROOT}" "${source}")
    set(number 0)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*[\"<](${banned})/")
        message("${name}:${number}: ${line}")
        math(EXPR broken "${broken} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(broken GREATER 0)
  message(FATAL_ERROR "CheckIncludes: ${broken} include(s) reach a folder above their own")
endif()
message(STATUS "CheckIncludes: every include of Classes/ keeps to its layer")
