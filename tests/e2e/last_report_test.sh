#!/usr/bin/env bash
# F10 in the main window opens the job's last report: the kept copy that the
# job's "LastReport" names in the reports folder, not the data folder's
# report.txt. The job runs with the main program staying open; report.txt is
# then removed, so a viewer that opened it would say the file is missing.
source "$(dirname "$0")/e2e_lib.sh"
need_display

job='E2E Last Report'
base=$(test_folder last_report)
mkdir -p "$base/dir1" "$base/dir2" "$base/reports"
echo one >"$base/dir1/a.txt"
echo two >"$base/dir1/b.txt"
{
  echo "[-$MV_PROGRAM_KEY]"
  program_options "$(win_path "$base/reports")"
  echo '"Minimized"=dword:00000000'
  echo '"Language"="deutsch"'
  # "ShowReport" 3: the run itself opens no viewer.
  job_values "$job" "$(win_path "$base/dir1")" "$(win_path "$base/dir2")" 1 0 0
} | import_reg
wine reg delete "$MV_PROGRAM_KEY" /v Handle /f >/dev/null 2>&1 || true
close_viewers

main_pid=''
end_programs() {
  close_viewers
  if [ -n "$main_pid" ]; then
    timeout 60 wine "$MV_BIN_DIR/mirrovantica.exe" /exit || true
    wait "$main_pid" || true
  fi
}
trap end_programs EXIT

run_ended() { [ -n "$(job_value "$job" Result)" ]; }
main_window() { xdotool search --onlyvisible --name '^Mirrovantica$' 2>/dev/null | head -n 1; }

# Unquoted words: Wine would hand a quoted argument on with its quotes.
wine "$MV_BIN_DIR/mirrovantica.exe" /start E2E Last Report &
main_pid=$!
wait_for 120 run_ended || fail "the run did not end"
expect_eq "files of Folder 2" "$(tree_files "$base/dir1")" "$(tree_files "$base/dir2")"
last=$(job_value "$job" LastReport)
case "$last" in
  "$(win_path "$base/reports")"\\*.srf) ;;
  *) fail "LastReport names no kept report in the reports folder: '$last'" ;;
esac
[ -f "$(winepath -u "$last")" ] || fail "the last report $last does not exist"
expect_eq "viewers after the run" 0 "$(viewer_count)"
rm -f "$(app_data_dir)/report.txt"

window=$(main_window)
[ -n "$window" ] || fail "the main window is not shown"
xdotool windowfocus --sync "$window"
sleep 0.5
xdotool key F10

texts=$(viewer_texts "$job")
expect_eq "viewer windows" 1 "$(viewer_count)"
expect_eq "viewer title" "$MV_VIEWER_CLASS	Mirrovantica Report - $job" "$(head -n 1 <<<"$texts")"
expect_label "folder 1 of the run, with the trailing backslash the run writes" "$texts" "$(win_path "$base/dir1")\\"
expect_eq "files updated in folder 2" "2 (100$(locale_decimal_separator)00%)" \
  "$(label_after "$texts" 'Erfolgreich aktualisiert:' 2)"
expect_eq "labels of a missing report" 0 "$(label_count "$texts" 'Reportdatei nicht gefunden')"
close_viewers
echo PASS
