#!/usr/bin/env bash
# A one-way mirror with surplus deletion: afterwards Folder 2 holds exactly
# what Folder 1 holds, and the run has left its report, the kept ".srf" copy,
# the summary, the log entry and its outcome in the job.
source "$(dirname "$0")/e2e_lib.sh"

job='E2E One Way'
base=$(test_folder one_way_mirror)
mkdir -p "$base/dir1/sub" "$base/dir2/old" "$base/reports"
echo new >"$base/dir1/a.txt"
echo inner >"$base/dir1/sub/b.txt"
echo outdated >"$base/dir2/a.txt"
touch -d '2020-01-01 10:00' "$base/dir2/a.txt"
echo stale >"$base/dir2/stale.txt"
echo gone >"$base/dir2/old/c.txt"
dir1=$(win_path "$base/dir1")
dir2=$(win_path "$base/dir2")
{
  program_options "$(win_path "$base/reports")"
  job_values "$job" "$dir1" "$dir2" 1 0 1
  echo '"TimeEnabled"=dword:00000001'
  echo '"Time"="07:15"'
} | import_reg
data=$(app_data_dir)
log_size=$(stat -c %s "$data/mirrovantica.log" 2>/dev/null || echo 0)

run_mirrovantica /start E2E One Way /exit

expect_eq "files of Folder 2" "$(tree_files "$base/dir1")" "$(tree_files "$base/dir2")"
cmp -s "$base/dir1/a.txt" "$base/dir2/a.txt" || fail "a.txt was not replaced"
[ ! -e "$base/dir2/old" ] || fail "the surplus folder old is still there"

expect_eq Result 0x0 "$(job_value "$job" Result)"
execution=$(job_value "$job" Execution)
[ -n "$execution" ] && [ "$execution" != - ] || fail "Execution not written: '$execution'"
expect_eq "time of NextSync" 07:15 "$(ole_date_text "$(job_value "$job" NextSync)" | cut -d' ' -f2)"

report=$data/report.txt
expect_eq "report: job name" "$job" "$(file_line "$report" 17)"
expect_eq "report: Folder 1" "$dir1\\" "$(file_line "$report" 3)"
expect_eq "report: Folder 2" "$dir2\\" "$(file_line "$report" 4)"
expect_eq "report: copies planned into Folder 2" 2 "$(file_line "$report" 7)"
expect_eq "report: copies into Folder 2 done" 2 "$(file_line "$report" 9)"
expect_eq "report: deletions in Folder 2" 2 "$(file_line "$report" 12)"
tr -d '\r' <"$report" | grep -qxF "DEL:$dir2\\stale.txt" || fail "report: no deletion entry for stale.txt"

shopt -s nullglob
kept=("$base/reports/$job "*.srf)
expect_eq "kept reports" 1 "${#kept[@]}"
cmp -s "$report" "${kept[0]}" || fail "the kept report differs from report.txt"
expect_eq LastReport "$(win_path "${kept[0]}")" "$(job_value "$job" LastReport)"

grep -q 'KORVEX SOFTWARE - MIRROVANTICA REPORT' "$data/$job.txt" || fail "summary has no title"
grep -qF "$job" "$data/$job.txt" || fail "summary does not name the job"
tail -c +$((log_size + 1)) "$data/mirrovantica.log" | grep -qF "$job" || fail "the log has no entry of the run"
echo PASS
