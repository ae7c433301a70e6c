#!/usr/bin/env bash
# A job's global hotkey, pressed on the X display while a window of the
# running program has the focus, runs the job at once: its file arrives in
# Folder 2 without any other start.
source "$(dirname "$0")/e2e_lib.sh"
need_display

job=E2EHotkey
base=$(test_folder hotkey_start)
mkdir -p "$base/dir1" "$base/dir2" "$base/reports"
echo pressed >"$base/dir1/a.txt"
{
  program_options "$(win_path "$base/reports")"
  job_values "$job" "$(win_path "$base/dir1")" "$(win_path "$base/dir2")" 1 0 0
  echo '"Hotkey"=dword:00000001'
  echo '"HotkeyCombi"="Strg+Alt+Q"'
} | import_reg

wine "$MV_BIN_DIR/mirrovantica.exe" /visible &
program=$!
trap 'kill $program 2>/dev/null || true' EXIT

hotkey_registered() { [ -n "$(job_value "$job" HotkeyID)" ]; }
wait_for 60 hotkey_registered || fail "the job's hotkey was never registered"
main_window() { xdotool search --onlyvisible --name '^Mirrovantica$' 2>/dev/null | head -n 1; }
has_main_window() { [ -n "$(main_window)" ]; }
wait_for 60 has_main_window || fail "the main window never showed"
xdotool windowfocus --sync "$(main_window)"
[ ! -e "$base/dir2/a.txt" ] || fail "the job ran before its hotkey was pressed"

xdotool key ctrl+alt+q
copied() { [ -e "$base/dir2/a.txt" ]; }
wait_for 60 copied || fail "the hotkey did not run the job"
cmp -s "$base/dir1/a.txt" "$base/dir2/a.txt" || fail "the copy differs"

timeout 60 wine "$MV_BIN_DIR/mirrovantica.exe" /exit || fail "the second start with /exit did not end"
timeout 60 tail --pid=$program -f /dev/null || fail "the program did not end after /exit"
trap - EXIT
expect_eq "HotkeyID after the end" "" "$(job_value "$job" HotkeyID)"
echo PASS
