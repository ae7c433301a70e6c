#!/usr/bin/env bash
# A drive letter that appears while a run is active starts its job on the
# first drive-mapping look after the run: the looks during the run are
# refused and leave the known letters as they were, so the letter is still
# new afterwards. The run is a job started by "/start" that waits in its
# preview until a second start cancels it with "/cancel". The letter is
# defined by tests/e2e/tools/device_event_main.cpp.
source "$(dirname "$0")/e2e_lib.sh"

device_event() {
  wine "$MV_TOOLS_DIR/device_event.exe" "$@" | tr -d '\r'
  return "${PIPESTATUS[0]}"
}

base=$(test_folder drive_letter)
mkdir -p "$base/wait1" "$base/wait2" "$base/dir1" "$base/dir2" "$base/reports" "$base/drive"
echo "waits in the preview" >"$base/wait1/p.txt"
echo "for the new drive" >"$base/dir1/a.txt"
# A letter no drive uses yet.
present=$(device_event drives)
letter=
for candidate in R S T U V W X Y; do
  [[ $present == *"$candidate:"* ]] || { letter=$candidate:; break; }
done
[ -n "$letter" ] || fail "no free drive letter among R: to Y: ($present)"
# Other tests' jobs go: a time-of-day job whose start has passed would ask
# about it in the job timer's ticks.
{
  echo "[-$MV_JOBS_KEY]"
  program_options "$(win_path "$base/reports")"
  job_values E2EPreviewWait "$(win_path "$base/wait1")" "$(win_path "$base/wait2")" 1 0 0
  echo '"Preview"=dword:00000001'
  job_values E2EDrive "$(win_path "$base/dir1")" "$(win_path "$base/dir2")" 1 0 0
  echo '"MappingEnabled"=dword:00000001'
  echo "\"MappingName\"=\"$letter\""
} | import_reg

log=$(app_data_dir)/mirrovantica.log
log_entries() { grep -ac E2EPreviewWait "$log" 2>/dev/null || true; }
entries_before=$(log_entries)
wine "$MV_BIN_DIR/mirrovantica.exe" /start E2EPreviewWait &
program=$!
clean_up() {
  kill $program 2>/dev/null || true
  device_event remove-drive "$letter" "$(win_path "$base/drive")" || true
}
trap clean_up EXIT

# The run writes its start into the log; then it scans two small folders and
# waits in its preview.
run_started() { [ "$(log_entries)" -gt "$entries_before" ]; }
wait_for 60 run_started || fail "the run waiting in its preview never started"
device_event define-drive "$letter" "$(win_path "$base/drive")" || fail "could not define $letter"
# The mapping timer looks every 10 seconds; its looks during the run are refused.
sleep 12
[ ! -e "$base/dir2/a.txt" ] || fail "the drive's job ran while another run was active"
timeout 60 wine "$MV_BIN_DIR/mirrovantica.exe" /cancel || fail "the second start with /cancel did not end"

copied() { [ -e "$base/dir2/a.txt" ]; }
wait_for 30 copied || fail "the new drive letter did not run its job after the run"
expect_eq "copied file" "for the new drive" "$(cat "$base/dir2/a.txt")"
expect_eq "Result of the cancelled preview" 0x2 "$(job_value E2EPreviewWait Result)"
[ ! -e "$base/wait2/p.txt" ] || fail "the cancelled preview copied its file"

timeout 60 wine "$MV_BIN_DIR/mirrovantica.exe" /exit || fail "the second start with /exit did not end"
timeout 60 tail --pid=$program -f /dev/null || fail "the program did not end after /exit"
echo PASS
