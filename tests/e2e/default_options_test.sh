#!/usr/bin/env bash
# A run with the program's own defaults: no program option is stored and the
# job has no "ShowReport", so the report viewer is to open after the run.
# While the program folder holds no viewer, the run still completes, copies
# its files and records the missing viewer in the log. A message box in its
# place would wait for a click until run_mirrovantica's time limit fails the
# test.
source "$(dirname "$0")/e2e_lib.sh"

job='E2E Defaults'
base=$(test_folder default_options)
mkdir -p "$base/dir1/sub" "$base/dir2"
echo new >"$base/dir1/a.txt"
echo inner >"$base/dir1/sub/b.txt"
[ ! -e "$MV_BIN_DIR/report.exe" ] || fail "this test needs a program folder without the report viewer"
{
  # Every option a test before this one stored is gone.
  echo "[-$MV_PROGRAM_KEY]"
  job_values "$job" "$(win_path "$base/dir1")" "$(win_path "$base/dir2")" 1 0 0 | grep -v '^"ShowReport"='
} | import_reg
data=$(app_data_dir)
log_size=$(stat -c %s "$data/mirrovantica.log" 2>/dev/null || echo 0)

run_mirrovantica /start E2E Defaults /exit

expect_eq "files of Folder 2" "$(tree_files "$base/dir1")" "$(tree_files "$base/dir2")"
expect_eq Result 0x0 "$(job_value "$job" Result)"
expect_eq "report: job name" "$job" "$(file_line "$data/report.txt" 17)"
new_log=$(tail -c +$((log_size + 1)) "$data/mirrovantica.log" | tr -d '\r')
grep -qF "$job" <<<"$new_log" || fail "the log has no entry of the run"
grep -qiF 'report.exe' <<<"$new_log" || fail "the log does not record that the viewer could not be started"
echo PASS
