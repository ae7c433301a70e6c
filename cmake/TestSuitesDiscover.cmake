# Read by CTest through the include file that mv_add_test_suites generates
# (see cmake/TestSuites.cmake), with MV_SUITES_* set: adds one test per suite
# of the program MV_SUITES_EXE.
#
# The suite names are kept in <program>.suites beside the program and listed
# anew (a Wine start for a Windows program) only when the program is newer.

# A test that fails and shows `text`, for a program that cannot be listed:
# the run then reports the problem instead of silently losing the program's tests.
function(mv_suites_add_failure name text)
  set(note "${MV_SUITES_EXE}.${name}.txt")
  file(WRITE "${note}" "${text}\n")
  add_test("${MV_SUITES_PROGRAM}.${name}" "${MV_SUITES_CMAKE}" -E cat "${note}")
  set_tests_properties("${MV_SUITES_PROGRAM}.${name}" PROPERTIES WILL_FAIL TRUE LABELS "${MV_SUITES_LABELS}")
  message(WARNING "${MV_SUITES_PROGRAM}: ${text}")
endfunction()

function(mv_suites_add_all)
  set(exe "${MV_SUITES_EXE}")
  set(listing "${exe}.suites")
  if(NOT EXISTS "${exe}")
    mv_suites_add_failure(not_built "${exe} does not exist; build the tree first.")
    return()
  endif()

  # IS_NEWER_THAN is also true when the listing does not exist yet.
  if("${exe}" IS_NEWER_THAN "${listing}")
    file(REMOVE "${listing}")
    execute_process(
      COMMAND ${MV_SUITES_EMULATOR} "${exe}" --gtest_list_tests
      WORKING_DIRECTORY "${MV_SUITES_WORKING_DIR}"
      TIMEOUT 300
      RESULT_VARIABLE result
      OUTPUT_VARIABLE output
      ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
      mv_suites_add_failure(list_tests
        "listing the tests of ${exe} failed (${result}):\n${output}\n${errors}")
      return()
    endif()
    # Suite lines start at the line's beginning and end with a dot, optionally
    # followed by "  # TypeParam = ..."; case lines are indented.
    string(REPLACE "\r" "" output "${output}")
    string(REGEX MATCHALL "(^|\n)[A-Za-z_][A-Za-z0-9_/]*\\." heads "${output}")
    set(suites "")
    foreach(head IN LISTS heads)
      string(REGEX REPLACE "^\n" "" head "${head}")
      string(REGEX REPLACE "\\.$" "" suite "${head}")
      # Suites gtest leaves out unless asked: nothing of them would run.
      if(NOT suite MATCHES "(^|/)DISABLED_")
        list(APPEND suites "${suite}")
      endif()
    endforeach()
    list(REMOVE_DUPLICATES suites)
    if(suites STREQUAL "")
      mv_suites_add_failure(list_tests "${exe} --gtest_list_tests listed no suite:\n${output}")
      return()
    endif()
    list(JOIN suites "\n" text)
    file(WRITE "${listing}" "${text}\n")
  endif()

  file(STRINGS "${listing}" suites)
  foreach(suite IN LISTS suites)
    set(name "${MV_SUITES_PROGRAM}.${suite}")
    add_test("${name}" ${MV_SUITES_EMULATOR} "${exe}" "--gtest_filter=${suite}.*")
    set_tests_properties("${name}" PROPERTIES
      LABELS "${MV_SUITES_LABELS}"
      WORKING_DIRECTORY "${MV_SUITES_WORKING_DIR}"
      TIMEOUT "${MV_SUITES_TIMEOUT}"
      # A filter that matches nothing (a suite renamed behind the listing's
      # back) must not pass quietly.
      FAIL_REGULAR_EXPRESSION "Running 0 tests from 0 test suites")
    if(NOT MV_SUITES_RESOURCE_LOCK STREQUAL "")
      set_tests_properties("${name}" PROPERTIES RESOURCE_LOCK "${MV_SUITES_RESOURCE_LOCK}")
    endif()
  endforeach()
endfunction()

mv_suites_add_all()
