#!/usr/bin/env bash
# A two-way job run twice: the first run brings both folders together and
# deletes nothing; a file deleted in Folder 2 afterwards is deleted in Folder 1
# by the second run, through the state the first run remembered.
source "$(dirname "$0")/e2e_lib.sh"

job=E2ETwoWay
base=$(test_folder two_way_twice)
mkdir -p "$base/dir1" "$base/dir2" "$base/reports"
echo one >"$base/dir1/a.txt"
echo two >"$base/dir2/b.txt"
dir1=$(win_path "$base/dir1")
{
  program_options "$(win_path "$base/reports")"
  job_values "$job" "$dir1" "$(win_path "$base/dir2")" 1 1 1
} | import_reg
data=$(app_data_dir)
rm -f "$data/logs/$job.log"  # the state of an earlier test run

run_mirrovantica /start $job /exit
expect_eq "Folder 1 after the first run" "$(printf 'a.txt\nb.txt')" "$(tree_files "$base/dir1")"
expect_eq "Folder 2 after the first run" "$(printf 'a.txt\nb.txt')" "$(tree_files "$base/dir2")"
[ -f "$data/logs/$job.log" ] || fail "the first run left no state file"
expect_eq "Result of the first run" 0x0 "$(job_value "$job" Result)"

rm "$base/dir2/a.txt"
run_mirrovantica /start $job /exit
expect_eq "Folder 1 after the second run" b.txt "$(tree_files "$base/dir1")"
expect_eq "Folder 2 after the second run" b.txt "$(tree_files "$base/dir2")"
tr -d '\r' <"$data/report.txt" | grep -qxF "DEL:$dir1\\a.txt" || fail "report: no deletion entry for a.txt"
expect_eq "Result of the second run" 0x0 "$(job_value "$job" Result)"
echo PASS
