# Checks jni/Application.mk as ndk-build reads it: the three ABIs the app ships, a C++ library
# ndk-build knows, a platform of android-21 or later, and the NDK release: r26 and later are
# taken, r25 and older stop the build with a message.
#
#   cmake -DMAKE=make -DAPPLICATION_MK=jni/Application.mk -DEXPANDER=ExpandApplication.mk
#         -DWORK=folder -P CheckApplicationMk.cmake
cmake_minimum_required(VERSION 3.20)

set(problems)
# (revision in source.properties, whether the build goes on)
foreach(case "25.2.9519653:no" "26.1.10909125:yes" "27.0.12077973:yes" "100.0.1:yes")
  string(REPLACE ":" ";" parts "${case}")
  list(GET parts 0 revision)
  list(GET parts 1 accepted)
  set(ndk "${WORK}/ndk-${revision}")
  file(MAKE_DIRECTORY "${ndk}")
  file(WRITE "${ndk}/source.properties" "Pkg.Desc = Android NDK\nPkg.Revision = ${revision}\n")
  execute_process(COMMAND ${MAKE} -s --no-print-directory -f ${EXPANDER}
      APPLICATION_MK=${APPLICATION_MK} NDK_ROOT=${ndk}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE result)
  if(accepted STREQUAL "no")
    if(result EQUAL 0 OR NOT err MATCHES "r26 or later")
      list(APPEND problems "NDK ${revision} is not refused with a message (exit ${result}: ${err})")
    endif()
    continue()
  endif()
  if(NOT result EQUAL 0)
    list(APPEND problems "NDK ${revision} is refused: ${err}")
    continue()
  endif()
  string(REGEX MATCHALL "abi [^\n]+" abis "${out}")
  list(SORT abis)
  if(NOT abis STREQUAL "abi arm64-v8a;abi armeabi-v7a;abi x86_64")
    list(APPEND problems "the ABIs are \"${abis}\", not arm64-v8a, armeabi-v7a and x86_64")
  endif()
  if(NOT out MATCHES "stl (c\\+\\+_shared|c\\+\\+_static)\n")
    list(APPEND problems "APP_STL is neither c++_shared nor c++_static")
  endif()
  if(NOT out MATCHES "platform android-([0-9]+)\n" OR CMAKE_MATCH_1 LESS 21)
    list(APPEND problems "APP_PLATFORM is not android-21 or later")
  endif()
endforeach()
if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "${APPLICATION_MK}:\n  ${text}")
endif()
