#!/usr/bin/env bash
# The report mail of a job's after-action in the built program: with the
# user's own mail server (a server on loopback without encryption) the run's
# summary goes to the action's recipients under its subject and sender, and
# the end-the-program action ends the program after the mail has gone.
source "$(dirname "$0")/e2e_lib.sh"

job='E2E Mail'
port=2591
base=$(test_folder report_mail)
mkdir -p "$base/dir1" "$base/dir2" "$base/reports" "$base/mail"
echo one >"$base/dir1/a.txt"
/usr/bin/python3 "$(dirname "$0")/../win/mail_capture_server.py" --mode plain --port $port --out "$base/mail" &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
wait_for 20 test -f "$base/mail/ready" || fail "the mail server did not start"

actions="$MV_JOBS_KEY\\$job\\Actions"
{
  program_options "$(win_path "$base/reports")"
  echo '"InternalServer"=dword:00000000'
  echo '"SMTPServer"="127.0.0.1"'
  echo "\"SMTPPort\"=\"$port\""
  echo '"SMTPEncryption"=dword:00000000'
  job_values "$job" "$(win_path "$base/dir1")" "$(win_path "$base/dir2")" 1 0 0
  echo "[$actions\\01]"
  echo '"Time"=dword:00000001'
  echo '"Type"=dword:00000007'
  echo '"File"="backup@example.test, admin@example.test"'
  echo '"Params"="Sicherung fertig"'
  echo '"From"="mirrovantica@example.test"'
  echo "[$actions\\02]"
  echo '"Time"=dword:00000001'
  echo '"Type"=dword:00000009'
} | import_reg
wine reg delete "$MV_PROGRAM_KEY" /v Handle /f >/dev/null 2>&1 || true

run_mirrovantica /start E2E Mail

expect_eq Result 0x0 "$(job_value "$job" Result)"
mail="$base/mail/mail-1.txt"
[ -f "$mail" ] || fail "no mail reached the server"
expect_eq "envelope sender" "envelope-from: mirrovantica@example.test" "$(file_line "$mail" 1)"
expect_eq "envelope recipients" "envelope-to: backup@example.test, admin@example.test" "$(file_line "$mail" 2)"
expect_eq "From header" "from: Mirrovantica <mirrovantica@example.test>" "$(file_line "$mail" 4)"
expect_eq "Subject header" "subject: Sicherung fertig" "$(file_line "$mail" 6)"
expect_eq "content type" "content-type: text/plain; charset=utf-8" "$(file_line "$mail" 7)"
grep -q "$job" "$mail" || fail "the mail's body does not hold the run's summary"
echo PASS
