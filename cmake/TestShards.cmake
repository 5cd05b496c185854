# Run after a test program is linked (cmake -P): lists its tests and writes OUT, the CTest
# file that names one CTest test per group of about PER_SHARD of them. Each group is one
# process running its share through GoogleTest's own sharding (test k of the program goes to
# group k mod the number of groups), so a process start, the sanitizers' set-up and the first
# fixture are paid once per group instead of once per test, and the groups still spread over
# every core. CTest runs a failed group again whole; its output names the failed tests.
#
# PROGRAM, OUT, NAME, PER_SHARD, COST, WORKDIR, SOURCE_DIR, TIMEOUT: as zelta_test_suite passes
# them. CTest starts the groups of a higher COST first when it has no times of its own yet.
execute_process(
  COMMAND "${PROGRAM}" --gtest_list_tests
  WORKING_DIRECTORY "${WORKDIR}"
  OUTPUT_VARIABLE _list
  ERROR_VARIABLE _err
  RESULT_VARIABLE _rc
  TIMEOUT 60)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests falhou (${_rc}):\n${_err}${_list}")
endif()
string(REPLACE ";" "\\;" _list "${_list}")
string(REPLACE "\n" ";" _lines "${_list}")
set(_count 0)
foreach(line IN LISTS _lines)
  # A test is an indented line; a disabled one is not run, so it weighs nothing.
  if(line MATCHES "^  [^ ]" AND NOT line MATCHES "^  DISABLED_")
    math(EXPR _count "${_count} + 1")
  endif()
endforeach()
if(_count EQUAL 0)
  file(WRITE "${OUT}" "")
  return()
endif()
math(EXPR _shards "(${_count} + ${PER_SHARD} - 1) / ${PER_SHARD}")
math(EXPR _last "${_shards} - 1")
set(_text "")
foreach(i RANGE ${_last})
  set(_test "${NAME}/${i}")
  string(APPEND _text
    "add_test([=[${_test}]=] [==[${PROGRAM}]==])\n"
    "set_tests_properties([=[${_test}]=] PROPERTIES WORKING_DIRECTORY [==[${WORKDIR}]==]"
    " TIMEOUT ${TIMEOUT} COST ${COST}"
    " ENVIRONMENT [==[QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${_shards};GTEST_SHARD_INDEX=${i}]==]"
    " ENVIRONMENT_MODIFICATION [==[ZELTA_SOURCE_DIR=set:${SOURCE_DIR}]==])\n")
endforeach()
file(WRITE "${OUT}" "${_text}")
