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

# Adds ORVANE_TEST_TIMEOUT to the environment of the tests, for a TIMEOUT
# among the PROPERTIES given, as an ENVIRONMENT_MODIFICATION: gtest's script
# would split a second ENVIRONMENT entry off as a property of its own.
# (GoogleTest is included by then, where tests use it.)
if(NOT COMMAND gtest_discover_tests)
  return()
endif()
function(gtest_discover_tests)
  set(timeout "")
  set(properties_at -1)
  math(EXPR last "${ARGC} - 1")
  foreach(i RANGE ${last})
    if(ARGV${i} STREQUAL "PROPERTIES")
      set(properties_at ${i})
    elseif(properties_at GREATER -1 AND ARGV${i} STREQUAL "TIMEOUT" AND i LESS last)
      math(EXPR next "${i} + 1")
      set(timeout "${ARGV${next}}")
    endif()
  endforeach()
  set(call "_gtest_discover_tests(")
  foreach(i RANGE ${last})
    string(APPEND call " [==[${ARGV${i}}]==]")
    if(timeout AND i EQUAL properties_at)
      string(APPEND call " ENVIRONMENT_MODIFICATION ORVANE_TEST_TIMEOUT=set:${timeout}")
    endif()
  endforeach()
  cmake_language(EVAL CODE "${call})")
endfunction()
