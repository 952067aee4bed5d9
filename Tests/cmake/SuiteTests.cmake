# Run by ctest before the tests (through TEST_INCLUDE_FILES): lists the
# GoogleTest suites of one test program and adds one ctest test per suite,
# so a suite's fixture (GL context, bundle) is set up once and its tests
# share one process. The caller sets suite_program, suite_prefix and
# suite_workdir.
if(NOT EXISTS "${suite_program}")
  add_test("${suite_prefix}_NOT_BUILT" "${suite_program}")
  return()
endif()

execute_process(COMMAND "${suite_program}" --gtest_list_tests
                WORKING_DIRECTORY "${suite_workdir}"
                OUTPUT_VARIABLE listing
                ERROR_VARIABLE listing_errors
                RESULT_VARIABLE listing_result)
if(NOT listing_result EQUAL 0)
  # The program cannot even list its tests: one test that shows why.
  add_test("${suite_prefix}_LIST_FAILED" "${suite_program}" --gtest_list_tests)
  set_tests_properties("${suite_prefix}_LIST_FAILED" PROPERTIES WORKING_DIRECTORY "${suite_workdir}")
  return()
endif()

string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  # Suite lines start in the first column and end the name with a dot
  # ("Suite." or "Prefix/Suite." or "Suite/0.  # TypeParam = ...").
  if(line MATCHES "^([A-Za-z0-9_/]+)\\.")
    set(suite "${CMAKE_MATCH_1}")
    set(name "${suite_prefix}/${suite}")
    add_test("${name}" "${suite_program}" "--gtest_filter=${suite}.*" --gtest_color=no)
    set_tests_properties("${name}" PROPERTIES
      WORKING_DIRECTORY "${suite_workdir}"
      LABELS "${suite_prefix}"
      # Skipped only when every test of the suite skipped (no GL context):
      # a suite with a failure among its skips still fails.
      SKIP_REGULAR_EXPRESSION "\\[  PASSED  \\] 0 tests\\.\n\\[  SKIPPED \\] [0-9]+ tests?, listed below:\n(\\[  SKIPPED \\] [^\n]*\n)*$")
  endif()
endforeach()
