#!/usr/bin/env bash
# Windows asks the running program whether the session may end (a log-off),
# as the session_end tool sends it to the window named by "Handle".
# Without a shutdown job the program answers 1 and ends at once, with the
# log's end entry naming the log-off. With a job that starts at the end of
# the session it answers 0, runs the job (its file is copied, "Execution" and
# "Result" written) and then ends by itself.
source "$(dirname "$0")/e2e_lib.sh"

job=E2ESessionEnd
base=$(test_folder session_end)
mkdir -p "$base/dir1" "$base/dir2" "$base/reports"
echo "saved at log-off" >"$base/dir1/a.txt"
log="$(app_data_dir)/mirrovantica.log"

# Starts the program with the job's "ShutdownEnabled" set to $1 and waits
# until its start-up is complete: the start entry of the log is written after
# the job list is loaded.
start_program() {
  {
    echo "[-$MV_JOBS_KEY]"
    program_options "$(win_path "$base/reports")"
    echo '"Minimized"=dword:00000001'
    job_values "$job" "$(win_path "$base/dir1")" "$(win_path "$base/dir2")" 1 0 0
    echo "\"ShutdownEnabled\"=dword:0000000$1"
  } | import_reg
  rm -f "$log"
  wine "$MV_BIN_DIR/mirrovantica.exe" &
  program=$!
  trap 'kill $program 2>/dev/null || true' EXIT
  log_started() { [ -s "$log" ]; }
  wait_for 60 log_started || fail "the program did not finish its start-up"
}

# Sends the session's end to the main window; prints the tool's "answer N".
ask_session_end() {
  local handle
  handle=$(reg_value "$MV_PROGRAM_KEY" Handle)
  [ -n "$handle" ] || fail "the program published no window handle"
  wine "$MV_TOOLS_DIR/session_end.exe" "$handle" | tr -d '\r'
}

expect_program_ends() {  # expect_program_ends WHAT
  timeout 60 tail --pid=$program -f /dev/null || fail "$1"
  local status=0
  wait $program || status=$?
  trap - EXIT
  expect_eq "exit code of the program" 0 "$status"
}

ended_by_log_off() {
  grep -Eq 'Ended by Windows log-off or shutdown|Beendet durch Abmelden oder Herunterfahren von Windows' "$log"
}

start_program 0
expect_eq "answer without a shutdown job" "answer 1" "$(ask_session_end)"
expect_program_ends "the program did not end after answering 1"
ended_by_log_off || fail "the log's end entry does not name the log-off"
expect_eq "Execution without a shutdown job" "-" "$(job_value "$job" Execution)"
[ ! -e "$base/dir2/a.txt" ] || fail "a job ran without a shutdown job"

start_program 1
expect_eq "answer with a shutdown job" "answer 0" "$(ask_session_end)"
expect_program_ends "the program did not end after its shutdown job"
[ "$(job_value "$job" Execution)" != "-" ] || fail "the shutdown job did not run"
expect_eq "Result of the shutdown job" 0x0 "$(job_value "$job" Result)"
expect_eq "copied file" "saved at log-off" "$(cat "$base/dir2/a.txt")"
ended_by_log_off || fail "the log's end entry does not name the log-off"
echo PASS
