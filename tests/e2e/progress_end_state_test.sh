#!/usr/bin/env bash
# The progress display of a run with the main window shown ends with the run's
# last state, although it refreshes at a steady rate rather than per file:
# once the run is over, the total bar stands at its end and no files are
# left in the remaining-files text.
source "$(dirname "$0")/e2e_lib.sh"
need_display

readonly FILE_COUNT=40
job=E2EProgressEnd
base=$(test_folder progress_end_state)
mkdir -p "$base/dir1/a" "$base/dir1/b" "$base/dir2" "$base/reports"
for i in $(seq $FILE_COUNT); do echo "file $i" >"$base/dir1/$([ $((i % 2)) -eq 0 ] && echo a || echo b)/f$i.txt"; done
{
  program_options "$(win_path "$base/reports")"
  echo '"Minimized"=dword:00000000'
  job_values "$job" "$(win_path "$base/dir1")" "$(win_path "$base/dir2")" 1 0 0
} | import_reg

wine "$MV_BIN_DIR/mirrovantica.exe" /start "$job" &
program=$!
trap 'kill $program 2>/dev/null || true' EXIT
run_done() { [ -n "$(job_value "$job" Result)" ]; }
wait_for 60 run_done || fail "the run never wrote its outcome"
expect_eq Result 0x0 "$(job_value "$job" Result)"
expect_eq "files of Folder 2" "$(tree_files "$base/dir1")" "$(tree_files "$base/dir2")"

texts=$(window_reader --title Mirrovantica --bars --timeout-ms 20000) || fail "the main window could not be read"
# Every file and folder (the two subfolders and the root) is one step of the total bar.
items=$((FILE_COUNT + 3))
grep -qxF "msctls_progress32	$items/$items" <<<"$texts" || fail "the total bar does not stand at $items/$items: $(grep progress32 <<<"$texts" | tr '\n' ' ')"
if grep -E "^Static	[0-9.,]+ (Dateien verbleibend|files remaining)$" <<<"$texts"; then
  fail "the remaining-files text still counts files after the run"
fi

timeout 60 wine "$MV_BIN_DIR/mirrovantica.exe" /exit || fail "the second start with /exit did not end"
timeout 60 tail --pid=$program -f /dev/null || fail "the program did not end after /exit was handed over"
trap - EXIT
echo PASS
