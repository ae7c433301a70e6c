#!/usr/bin/env bash
# A job that watches its Folder 1 starts by itself after a change there: the
# program records a change made after its start at once in "DwCheckFired",
# and the first job timer tick (a minute after the start) runs the job, which
# copies the new file, writes "Execution" and "Result" and clears
# "DwCheckFired". Takes a little over a minute.
source "$(dirname "$0")/e2e_lib.sh"

job=E2EFolderWatch
base=$(test_folder folder_watch_start)
mkdir -p "$base/dir1" "$base/dir2" "$base/reports"
# Other tests' jobs go: a time-of-day job whose start has passed would ask
# about it in the same tick.
{
  echo "[-$MV_JOBS_KEY]"
  program_options "$(win_path "$base/reports")"
  echo '"Minimized"=dword:00000001'
  job_values "$job" "$(win_path "$base/dir1")" "$(win_path "$base/dir2")" 1 0 0
  echo '"DwCheckDir1"=dword:00000001'
  echo '"DwCheckDir2"=dword:00000000'
  echo '"DwCheckFired"=dword:00000000'
} | import_reg

wine "$MV_BIN_DIR/mirrovantica.exe" &
program=$!
trap 'kill $program 2>/dev/null || true' EXIT
started=$SECONDS

# The watcher starts with the job list, a moment after the program; a change
# made before it watches goes unseen (as on Windows), so a new file is
# written on every try until the program has recorded a change.
changes=0
change_recorded() {
  changes=$((changes + 1))
  echo "change $changes" >"$base/dir1/change$changes.txt"
  [ "$(job_value "$job" DwCheckFired)" = 0x1 ]
}
wait_for 40 change_recorded || fail "no change in the watched folder was recorded"
expect_eq "Execution once the change is recorded" "-" "$(job_value "$job" Execution)"

ran() { [ "$(job_value "$job" Execution)" != "-" ] && [ -n "$(job_value "$job" Result)" ]; }
wait_for 90 ran || fail "the job did not run by itself on the first job timer tick"
elapsed=$((SECONDS - started))
[ "$elapsed" -ge 50 ] || fail "the job ran after ${elapsed}s, before the first job timer tick"

expect_eq "Result of the run" 0x0 "$(job_value "$job" Result)"
expect_eq "DwCheckFired after the run" 0x0 "$(job_value "$job" DwCheckFired)"
expect_eq "copied file" "change 1" "$(cat "$base/dir2/change1.txt")"

timeout 60 wine "$MV_BIN_DIR/mirrovantica.exe" /exit || fail "the second start with /exit did not end"
timeout 60 tail --pid=$program -f /dev/null || fail "the program did not end after /exit"
trap - EXIT
echo PASS
