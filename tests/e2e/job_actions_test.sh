#!/usr/bin/env bash
# A job's after-actions in the built program: a program started and awaited
# writes a file, and the end-the-program action ends the main program after
# the run, without /exit on the command line. A before-action that names no
# existing program does nothing and keeps the run going.
source "$(dirname "$0")/e2e_lib.sh"

job='E2E Actions'
base=$(test_folder job_actions)
mkdir -p "$base/dir1" "$base/dir2" "$base/reports"
echo one >"$base/dir1/a.txt"
marker=$(win_path "$base/marker.txt")
actions="$MV_JOBS_KEY\\$job\\Actions"
{
  program_options "$(win_path "$base/reports")"
  job_values "$job" "$(win_path "$base/dir1")" "$(win_path "$base/dir2")" 1 0 0
  echo "[$actions\\01]"
  echo '"Time"=dword:00000000'
  echo '"Type"=dword:00000000'
  echo "\"File\"=$(reg_text "$(win_path "$base/missing.exe")")"
  echo "[$actions\\02]"
  echo '"Time"=dword:00000001'
  echo '"Type"=dword:00000001'
  echo '"File"="C:\\windows\\system32\\cmd.exe"'
  echo "\"Params\"=$(reg_text "/c echo done>$marker")"
  echo "[$actions\\03]"
  echo '"Time"=dword:00000001'
  echo '"Type"=dword:00000009'
} | import_reg
wine reg delete "$MV_PROGRAM_KEY" /v Handle /f >/dev/null 2>&1 || true

run_mirrovantica /start E2E Actions

expect_eq "files of Folder 2" "$(tree_files "$base/dir1")" "$(tree_files "$base/dir2")"
expect_eq Result 0x0 "$(job_value "$job" Result)"
[ -f "$base/marker.txt" ] || fail "the awaited program did not write its file"
expect_eq "the awaited program's output" done "$(tr -d '\r ' <"$base/marker.txt")"
echo PASS
