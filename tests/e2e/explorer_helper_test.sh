#!/usr/bin/env bash
# The Explorer helper winnudge.exe, started as the run starts it: without
# arguments, with the folder in the program key's value "WINNUDGE".
# A stand-in Explorer (the cabinet_windows tool as explorer.exe in a Windows
# folder of the test, which %WINDIR% names for the helper) writes how it was
# started and when its window got WM_CLOSE; windows of Explorer's class made
# before the helper starts write any WM_CLOSE that reaches them.
# The last case starts Wine's own Explorer.
source "$(dirname "$0")/e2e_lib.sh"
need_display

readonly explorer_class=CabinetWClass
base=$(test_folder explorer_helper)
windows_dir=$base/windows
share=$base/nudged-share
mkdir -p "$windows_dir" "$share"
cp "$MV_TOOLS_DIR/cabinet_windows.exe" "$windows_dir/explorer.exe"
explorer_log=$windows_dir/explorer.log
before_log=$base/before.log
before_pid=
helper_ms=0

# Ends the program of the windows open before (closing a hundred windows one
# by one takes Wine minutes without a window manager) and closes a stand-in
# window that was left open.
close_test_windows() {
  if [ -n "$before_pid" ]; then
    kill "$before_pid" 2>/dev/null || true
    wait "$before_pid" 2>/dev/null || true
    before_pid=
  fi
  window_reader --class "$explorer_class" --close-all --timeout-ms 20000 >/dev/null ||
    echo "an Explorer window of the test did not close" >&2
}
trap close_test_windows EXIT

set_folder_value() {
  printf '[%s]\n"WINNUDGE"=%s\n' "$MV_PROGRAM_KEY" "$(reg_text "$1")" | import_reg
}

# Opens COUNT windows of Explorer's class that are there before the helper starts.
open_before() {
  rm -f "$before_log"
  wine "$MV_TOOLS_DIR/cabinet_windows.exe" --before "$1" "$(winepath -w "$before_log")" </dev/null >/dev/null 2>&1 &
  before_pid=$!
  before_ready() { grep -qx ready "$before_log" 2>/dev/null; }
  wait_for 60 before_ready || fail "the $1 windows open before the helper did not appear"
}

expect_before_untouched() {  # expect_before_untouched WHAT
  expect_eq "$1: WM_CLOSE sent to windows open before" "" "$(grep '^closed' "$before_log" || true)"
}

# run_helper [WINDIR]: runs winnudge.exe from the program folder until it
# ends, with %WINDIR% naming the stand-in's folder or the given one; sets
# helper_ms to its time from start to end.
run_helper() {
  local windir=${1:-$(win_path "$windows_dir")} started status=0
  rm -f "$explorer_log"
  started=$(date +%s%N)
  timeout 60 wine cmd /c "set WINDIR=$windir&& cd /d $(winepath -w "$MV_BIN_DIR")&& winnudge.exe" || status=$?
  helper_ms=$((($(date +%s%N) - started) / 1000000))
  [ "$status" -ne 124 ] || fail "winnudge.exe did not end"
  expect_eq "exit code of winnudge.exe" 0 "$status"
}

explorer_line() {  # explorer_line N: line N of the stand-in's log
  sed -n "${1}p" "$explorer_log" 2>/dev/null
}

# The stand-in was started hidden with PARAMS and its window was closed about
# 1.5 s after it appeared (the helper looks every 200 ms).
expect_new_window_closed() {  # expect_new_window_closed WHAT PARAMS
  expect_eq "$1: Explorer's start" "started show=0 params=$2" "$(explorer_line 1)"
  local closed
  closed=$(explorer_line 2)
  [[ $closed =~ ^closed\ after\ ([0-9]+)$ ]] || fail "$1: the new window was not closed ('$closed')"
  local ms=${BASH_REMATCH[1]}
  # The helper sleeps 1500 ms after it saw the window; 20 ms spare for the tick.
  [ "$ms" -ge 1480 ] && [ "$ms" -lt 3500 ] || fail "$1: the new window was closed after $ms ms, not about 1500"
  echo "$1: new window closed $ms ms after it appeared; the helper ran $helper_ms ms"
}

# The helper may rightly close nothing although it works: on a loaded machine
# Wine may start the stand-in only after the helper's 3 s wait is over, and a
# window of the windows-before program of an earlier case that Wine has not
# yet taken down makes the helper's snapshot overflow. Such an attempt tells
# nothing about the helper. nudge_expect_closed WHAT PARAMS runs the helper
# until the stand-in's window was closed, at most three times, closes the
# window of a stand-in left open before it tries again, and then checks the
# last attempt as expect_new_window_closed does.
nudge_expect_closed() {
  local attempt
  closed_written() { [ -n "$(explorer_line 2)" ]; }
  for attempt in 1 2 3; do
    run_helper
    wait_for 5 closed_written && break
    [ "$attempt" -lt 3 ] || break
    echo "$1: the helper closed no window (it ran $helper_ms ms); once more"
    window_reader --title "Explorer stand-in" --close --timeout-ms 30000 >/dev/null ||
      fail "$1: the stand-in's window did not appear or close"
  done
  expect_new_window_closed "$1" "$2"
}

expect_no_start() {  # expect_no_start WHAT
  # A stand-in Explorer writes its start well within this time.
  sleep 3
  [ ! -e "$explorer_log" ] || fail "$1: Explorer was started ($(explorer_line 1))"
  echo "$1: nothing started; the helper ran $helper_ms ms"
}

share_value="$(win_path "$share")\\"

# No Explorer window before: the first one that appears is closed.
set_folder_value "$share_value"
nudge_expect_closed "no window before" "$share_value"

# Windows open before are never closed; only the new one is.
open_before 2
nudge_expect_closed "two windows before" "$share_value"
expect_before_untouched "two windows before"
close_test_windows

# As many windows before as the helper's snapshot holds: the new one is told apart.
open_before 100
nudge_expect_closed "100 windows before" "$share_value"
expect_before_untouched "100 windows before"
close_test_windows

# One more than the snapshot holds: Explorer still opens the folder, but no
# window is closed, since any window beyond the snapshot could be an old one.
open_before 101
run_helper
# The helper does not wait for this Explorer: it ended right after the start.
explorer_started() { [ -n "$(explorer_line 1)" ]; }
wait_for 20 explorer_started || fail "101 windows before: Explorer was not started"
expect_eq "101 windows before: Explorer's start" "started show=0 params=$share_value" "$(explorer_line 1)"
expect_eq "101 windows before: WM_CLOSE to Explorer's window" "" "$(explorer_line 2)"
expect_before_untouched "101 windows before"
echo "101 windows before: the helper ran $helper_ms ms and closed nothing"
close_test_windows

# An empty value starts Explorer without parameters; its window is closed all the same.
set_folder_value ""
nudge_expect_closed "empty value" ""

# No value, and then no key: nothing is started, no window closed, and the
# key is not created.
open_before 1
printf '[%s]\n"WINNUDGE"=-\n' "$MV_PROGRAM_KEY" | import_reg
run_helper
expect_no_start "no value"
printf '[-%s]\n' "$MV_PROGRAM_KEY" | import_reg
run_helper
expect_no_start "no key"
wine reg query "$MV_PROGRAM_KEY" >/dev/null 2>&1 && fail "no key: winnudge.exe created the program key"
expect_before_untouched "no value or key"
close_test_windows

# Wine's own Explorer, from the prefix's Windows folder, shows the folder in a
# window titled with the folder's name. Wine 8's Explorer ignores SW_HIDE and
# gives that window the class "ExplorerWClass", not "CabinetWClass", so there
# the helper finds no new Explorer window: it looks for its whole 3 s and
# leaves the window open. A Wine whose window has Explorer's class must see it
# closed.
set_folder_value "$share_value"
run_helper 'C:\windows'
folder_window=$(window_reader --title nudged-share --timeout-ms 30000 | head -n 1) ||
  fail "Wine's Explorer showed no window for the folder"
folder_class=${folder_window%%$'\t'*}
echo "Wine's Explorer showed the folder in a window of class $folder_class; the helper ran $helper_ms ms"
if [ "$folder_class" = "$explorer_class" ]; then
  gone() { [ "$(window_reader --class "$explorer_class" --title nudged-share --count)" = 0 ]; }
  wait_for 10 gone || fail "Wine's Explorer window was not closed"
else
  [ "$helper_ms" -ge 3000 ] || fail "the helper ended after $helper_ms ms, before its wait for a new window was over"
  window_reader --class "$folder_class" --title nudged-share --close --timeout-ms 10000 >/dev/null ||
    fail "Wine's Explorer window was closed before the test closed it"
fi
echo PASS
