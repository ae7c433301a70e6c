#!/usr/bin/env bash
# "/cancel" from a second start stops the job the first instance is running:
# the run ends cancelled (Result 2) before every file is copied, and the
# first instance still carries out its own "/exit".
source "$(dirname "$0")/e2e_lib.sh"

readonly FILE_COUNT=3000

base=$(test_folder cancel_from_second_start)
mkdir -p "$base/dir1" "$base/dir2" "$base/reports"
python3 - "$base/dir1" "$FILE_COUNT" <<'PY'
import os, sys
folder, count = sys.argv[1], int(sys.argv[2])
block = os.urandom(16384)
for i in range(count):
    with open(os.path.join(folder, f"f{i:05}.bin"), "wb") as f:
        f.write(block)
PY
{
  program_options "$(win_path "$base/reports")"
  echo '"Minimized"=dword:00000001'
  job_values E2ECancel "$(win_path "$base/dir1")" "$(win_path "$base/dir2")" 1 0 0
} | import_reg

wine "$MV_BIN_DIR/mirrovantica.exe" /start E2ECancel /exit &
first=$!
trap 'kill $first 2>/dev/null || true' EXIT
deadline=$((SECONDS + 120))
until [ -n "$(ls -A "$base/dir2")" ]; do
  [ $SECONDS -lt $deadline ] || fail "the run never started copying"
  kill -0 $first 2>/dev/null || fail "the first instance ended before the run began"
  sleep 0.2
done

timeout 60 wine "$MV_BIN_DIR/mirrovantica.exe" /cancel || fail "the second start with /cancel did not end"
status=0
timeout 120 tail --pid=$first -f /dev/null || fail "the first instance did not end after the cancelled run"
wait $first || status=$?
trap - EXIT
expect_eq "exit code of the first instance" 0 "$status"
expect_eq "Result of the cancelled job" 0x2 "$(job_value E2ECancel Result)"
copied=$(find "$base/dir2" -type f | wc -l)
[ "$copied" -lt "$FILE_COUNT" ] || fail "all $FILE_COUNT files were copied: the cancel came too late"
echo PASS
