#!/usr/bin/env bash
# A second start hands its command line to the running program and ends: the
# first instance, waiting in the tray, shows its window; a later "/exit"
# handed over the same way ends it.
source "$(dirname "$0")/e2e_lib.sh"
need_display

# The main window as X sees it: hidden windows are unmapped.
visible_main_windows() {
  xdotool search --onlyvisible --name '^Mirrovantica$' 2>/dev/null | wc -l
}

handle_written() { [ -n "$(reg_value "$MV_PROGRAM_KEY" Handle)" ]; }
window_shown() { [ "$(visible_main_windows)" -gt 0 ]; }

base=$(test_folder second_instance)
mkdir -p "$base/reports"
{
  program_options "$(win_path "$base/reports")"
  echo '"Minimized"=dword:00000001'
} | import_reg
wine reg delete "$MV_PROGRAM_KEY" /v Handle /f >/dev/null 2>&1 || true

wine "$MV_BIN_DIR/mirrovantica.exe" &
first=$!
trap 'kill $first 2>/dev/null || true' EXIT
wait_for 60 handle_written || fail "the first instance never published its window"
sleep 2
expect_eq "visible main windows before the second start" 0 "$(visible_main_windows)"

timeout 60 wine "$MV_BIN_DIR/mirrovantica.exe" || fail "the second start did not end by itself"
case "$(reg_value "$MV_PROGRAM_KEY" HandleMsg)" in
  *mirrovantica.exe*) ;;
  *) fail "HandleMsg does not hold the second start's command line" ;;
esac
wait_for 30 window_shown || fail "the first instance did not show its window"

timeout 60 wine "$MV_BIN_DIR/mirrovantica.exe" /exit || fail "the second start with /exit did not end"
for _ in $(seq 60); do kill -0 $first 2>/dev/null || break; sleep 0.5; done
kill -0 $first 2>/dev/null && fail "the first instance did not end after /exit was handed over"
status=0
wait $first || status=$?
trap - EXIT
expect_eq "exit code of the first instance" 0 "$status"
echo PASS
