#!/usr/bin/env bash
# "/start A + B /exit" runs both jobs, A first: B copies on what A copied.
source "$(dirname "$0")/e2e_lib.sh"

base=$(test_folder start_two_jobs)
mkdir -p "$base/dir1" "$base/dir2" "$base/dir3" "$base/reports"
echo payload >"$base/dir1/a.txt"
{
  program_options "$(win_path "$base/reports")"
  job_values E2EFirst "$(win_path "$base/dir1")" "$(win_path "$base/dir2")" 1 0 0
  job_values E2ESecond "$(win_path "$base/dir2")" "$(win_path "$base/dir3")" 1 0 0
} | import_reg
data=$(app_data_dir)
log_size=$(stat -c %s "$data/mirrovantica.log" 2>/dev/null || echo 0)

run_mirrovantica /start E2EFirst + E2ESecond /exit

cmp -s "$base/dir1/a.txt" "$base/dir3/a.txt" || fail "the second job did not run after the first"
expect_eq "Result of E2EFirst" 0x0 "$(job_value E2EFirst Result)"
expect_eq "Result of E2ESecond" 0x0 "$(job_value E2ESecond Result)"
order=$(tail -c +$((log_size + 1)) "$data/mirrovantica.log" | grep -aoE 'E2E(First|Second)' | uniq | tr '\n' ' ')
expect_eq "jobs in the log" "E2EFirst E2ESecond " "$order"
echo PASS
