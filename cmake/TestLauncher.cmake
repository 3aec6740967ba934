# Every test runs through tests/support/bounded_test.sh, which ends it a
# little before CTest's TIMEOUT would, first printing the stacks of every
# process still running in it (CTest 3.25 has no TIMEOUT_SIGNAL_NAME and
# kills in silence). Tests whose command is an executable target, those of
# gtest_discover_tests among them, get it as their targets' emulator (not in
# a cross build, whose emulator runs its programs); the others through
# add_test below. Each test's TIMEOUT reaches the script as
# ORVANE_TEST_TIMEOUT once its directory has set it.
include_guard(GLOBAL)
set(ORVANE_BOUNDED_TEST ${PROJECT_SOURCE_DIR}/tests/support/bounded_test.sh)
if(NOT CMAKE_CROSSCOMPILING)
  set(CMAKE_CROSSCOMPILING_EMULATOR bash ${ORVANE_BOUNDED_TEST})
endif()

function(orvane_pass_timeout test)
  get_test_property(${test} TIMEOUT timeout)
  if(timeout)
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT ORVANE_TEST_TIMEOUT=${timeout})
  endif()
endfunction()

# Each argument goes on bracket-quoted, so that semicolons and empty ones
# stay as they were given.
function(add_test)
  if(NOT ARGV0 STREQUAL "NAME")
    message(FATAL_ERROR "add_test: only the form add_test(NAME ... COMMAND ...) is bounded")
  endif()
  set(call "_add_test(")
  set(command_follows OFF)
  math(EXPR last "${ARGC} - 1")
  foreach(i RANGE ${last})
    set(argument "${ARGV${i}}")
    if(command_follows AND NOT TARGET "${argument}")
      string(APPEND call " bash [==[${ORVANE_BOUNDED_TEST}]==]")
    endif()
    set(command_follows OFF)
    if(argument STREQUAL "COMMAND")
      set(command_follows ON)
    endif()
    string(APPEND call " [==[${argument}]==]")
  endforeach()
  cmake_language(EVAL CODE "${call})")
  cmake_language(EVAL CODE "cmake_language(DEFER CALL orvane_pass_timeout [==[${ARGV1}]==])")
endfunction()
