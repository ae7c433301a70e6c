#!/usr/bin/env bash
# A job lacking a required value ("DelOthers") copies nothing and is not
# reported as a success; the next job on the command line still runs and the
# program ends.
source "$(dirname "$0")/e2e_lib.sh"

base=$(test_folder missing_value)
mkdir -p "$base/dir1" "$base/dir2" "$base/dir3" "$base/reports"
echo payload >"$base/dir1/a.txt"
{
  program_options "$(win_path "$base/reports")"
  job_values E2EBroken "$(win_path "$base/dir1")" "$(win_path "$base/dir2")" 1 0 0 | grep -v '^"DelOthers"='
  job_values E2EAfterBroken "$(win_path "$base/dir1")" "$(win_path "$base/dir3")" 1 0 0
} | import_reg

run_mirrovantica /start E2EBroken + E2EAfterBroken /exit

expect_eq "files copied by the broken job" "" "$(tree_files "$base/dir2")"
result=$(job_value E2EBroken Result)
[ "$result" != 0x0 ] || fail "the broken job is recorded as a success"
grep -qF DelOthers "$base/reports/E2EBroken "*.srf || fail "the broken job's report does not name the missing value"
expect_eq "files of the job after it" a.txt "$(tree_files "$base/dir3")"
expect_eq "Result of the job after it" 0x0 "$(job_value E2EAfterBroken Result)"
echo PASS
