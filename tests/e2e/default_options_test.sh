#!/usr/bin/env bash
# A run with the program's own defaults: no program option is stored and the
# job has no "ShowReport", so the report viewer opens after the run and shows
# the run's report.txt. Its title and totals are read back from its window,
# then it is closed. A message box in place of the viewer would wait for a
# click until run_mirrovantica's time limit fails the test.
source "$(dirname "$0")/e2e_lib.sh"
need_display

job='E2E Defaults'
base=$(test_folder default_options)
mkdir -p "$base/dir1/sub" "$base/dir2"
echo new >"$base/dir1/a.txt"
echo other >"$base/dir1/c.txt"
echo inner >"$base/dir1/sub/b.txt"
[ -e "$MV_BIN_DIR/report.exe" ] || fail "the program folder has no report viewer"
{
  # Every option a test before this one stored is gone.
  echo "[-$MV_PROGRAM_KEY]"
  job_values "$job" "$(win_path "$base/dir1")" "$(win_path "$base/dir2")" 1 0 0 | grep -v '^"ShowReport"='
} | import_reg
data=$(app_data_dir)
log_size=$(stat -c %s "$data/mirrovantica.log" 2>/dev/null || echo 0)
close_viewers
trap close_viewers EXIT

run_mirrovantica /start E2E Defaults /exit

expect_eq "files of Folder 2" "$(tree_files "$base/dir1")" "$(tree_files "$base/dir2")"
expect_eq Result 0x0 "$(job_value "$job" Result)"
expect_eq "report: job name" "$job" "$(file_line "$data/report.txt" 17)"
new_log=$(tail -c +$((log_size + 1)) "$data/mirrovantica.log" | tr -d '\r')
grep -qF "$job" <<<"$new_log" || fail "the log has no entry of the run"
if grep -qiF 'report.exe' <<<"$new_log"; then fail "the log records a failure to start the viewer"; fi

texts=$(viewer_texts "$job")
expect_eq "viewer windows" 1 "$(viewer_count)"
expect_eq "viewer title" "$MV_VIEWER_CLASS	Mirrovantica Report - $job" "$(head -n 1 <<<"$texts")"
# The run writes its folders with a trailing backslash.
expect_label "folder 1 on the info page" "$texts" "$(win_path "$base/dir1")\\"
compared=$(viewer_caption "$texts" 98)
succeeded=$(viewer_caption "$texts" 101)
# The report's line N is line N + 1 of the file, after the version tag.
expect_eq "compared files in folder 1" "$(file_line "$data/report.txt" 6)" "$(label_after "$texts" "$compared" 1)"
expect_eq "compared files in folder 2" "$(file_line "$data/report.txt" 5)" "$(label_after "$texts" "$compared" 2)"
expect_eq "files updated in folder 1" 0 "$(label_after "$texts" "$succeeded" 1)"
# Three files to update in folder 2, all three copied: 100 percent, in the
# locale's decimal separator.
expect_eq "files updated in folder 2" "3 (100$(locale_decimal_separator)00%)" "$(label_after "$texts" "$succeeded" 2)"
close_viewers
expect_eq "viewer windows after closing" 0 "$(viewer_count)"
echo PASS
