#!/usr/bin/env bash
# A job with a one-minute interval starts by itself: the first job timer tick
# counts its countdown from 1 to 0 (it stores the number it found, 1, in
# "IntervallRest"), the second finds 0 and runs the job, which copies its
# file and writes "Execution" and "Result". The job list draws its rows
# itself, so the countdown text is read from the registry here and checked
# on the screen by the in-process tests. Takes about two and a half minutes.
source "$(dirname "$0")/e2e_lib.sh"

base=$(test_folder interval_job)
mkdir -p "$base/dir1" "$base/dir2" "$base/reports"
echo "takes its time" >"$base/dir1/a.txt"
# Other tests' jobs go: a time-of-day job whose start has passed would ask
# about it in the same ticks.
{
  echo "[-$MV_JOBS_KEY]"
  program_options "$(win_path "$base/reports")"
  echo '"Minimized"=dword:00000001'
  job_values E2EInterval "$(win_path "$base/dir1")" "$(win_path "$base/dir2")" 1 0 0
  echo '"IntEnabled"=dword:00000001'
  echo '"Intervall"=dword:00000001'
} | import_reg

wine "$MV_BIN_DIR/mirrovantica.exe" &
first=$!
trap 'kill $first 2>/dev/null || true' EXIT
started=$SECONDS

counted_down() { [ "$(job_value E2EInterval IntervallRest)" = 0x1 ]; }
ran() { [ "$(job_value E2EInterval Execution)" != "-" ] && [ -n "$(job_value E2EInterval Result)" ]; }
# Ticks are a minute apart from the end of the previous one; the program's
# start and a slow prefix add a little.
wait_for 100 counted_down || fail "the first tick did not count the countdown down"
expect_eq "Execution before the second tick" "-" "$(job_value E2EInterval Execution)"
wait_for 100 ran || fail "the job did not run by itself within two ticks"
elapsed=$((SECONDS - started))
[ "$elapsed" -ge 100 ] || fail "the job ran after ${elapsed}s, before its second tick"

expect_eq "Result of the interval run" 0x0 "$(job_value E2EInterval Result)"
expect_eq "copied file" "takes its time" "$(cat "$base/dir2/a.txt")"

timeout 60 wine "$MV_BIN_DIR/mirrovantica.exe" /exit || fail "the second start with /exit did not end"
timeout 60 tail --pid=$first -f /dev/null || fail "the program did not end after /exit"
trap - EXIT
echo PASS
