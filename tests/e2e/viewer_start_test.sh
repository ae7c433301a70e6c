#!/usr/bin/env bash
# The report viewer started by hand: without a parameter it shows report.txt
# of the data folder; with a report that does not exist both folder labels
# say so. Each viewer is read from outside and closed again.
source "$(dirname "$0")/e2e_lib.sh"
need_display

viewer_pid=''
end_viewer() {
  # A print dialog left open would keep its viewer from closing.
  window_reader --class '#32770' --close-all >/dev/null || true
  close_viewers
  if [ -n "$viewer_pid" ]; then wait "$viewer_pid" || true; fi
  viewer_pid=''
}
trap end_viewer EXIT

start_viewer() {  # start_viewer [REPORT]
  wine "$MV_BIN_DIR/report.exe" "$@" &
  viewer_pid=$!
}

# Lines read as UTF-8 with BOM and CR LF, as a run writes its report.
write_report() {  # write_report FILE < lines
  { printf '\xef\xbb\xbf'; sed 's/$/\r/'; } >"$1"
}

base=$(test_folder viewer_start)
job='E2E Viewer Start'
{
  echo "[$MV_PROGRAM_KEY]"
  echo '"Language"="deutsch"'
  job_values "$job" "$(win_path "$base/one")" "$(win_path "$base/two")" 1 0 0
} | import_reg
close_viewers

# Without a parameter: the data folder's report.txt, a report of version 5.2.
data=$(app_data_dir)
mkdir -p "$data"
write_report "$data/report.txt" <<REPORT
[v5.2]
14.12.2026 10:02:00
$(win_path "$base/one")
$(win_path "$base/two")
1234
5
2
0
1
0
0
1
125500
14.12.2026 09:59:54
False
True
$job
1,50 KB
$(win_path "$base/one")\\a.txt
14.12.2026 09:00:00
-
---
Datei "$(win_path "$base/one")\\b.txt" konnte nicht kopiert werden
REPORT
start_viewer
texts=$(viewer_texts "$job")
expect_eq "viewer title" "$MV_VIEWER_CLASS	Mirrovantica Report - $job" "$(head -n 1 <<<"$texts")"
expect_eq "compared files in folder 2, in groups of three" 1.234 "$(label_after "$texts" 'Verglichene Dateien:' 2)"
expect_eq "compared files in folder 1" 5 "$(label_after "$texts" 'Verglichene Dateien:' 1)"
expect_eq "updated in folder 2, one of two" "1 (50$(locale_decimal_separator)00%)" \
  "$(label_after "$texts" 'Erfolgreich aktualisiert:' 2)"
expect_eq "updated in folder 1, nothing to update" 0 "$(label_after "$texts" 'Erfolgreich aktualisiert:' 1)"
expect_label "duration" "$texts" "2 Minuten, 5 Sekunden"
expect_label "folder 2 in full" "$texts" "$(win_path "$base/two")"
expect_eq "labels of a missing report" 0 "$(label_count "$texts" 'Reportdatei nicht gefunden')"

# Printing where no printer is installed (the test prefix has none): no print
# dialog opens to wait for a choice, and the viewer goes on answering.
window_reader --class "$MV_VIEWER_CLASS" --click Drucken >/dev/null || fail "the viewer has no print button"
sleep 2
expect_eq "print dialogs" 0 "$(window_reader --class '#32770' --count)"
viewer_texts "$job" >/dev/null

# The failed file of the warning goes into the job's exclude filter, relative
# to folder 1; the viewer confirms it in a message box.
window_reader --class "$MV_VIEWER_CLASS" --click 'Fehlgeschlagene Dateien filtern' >/dev/null ||
  fail "the viewer has no exclude button"
confirmation='Die fehlgeschlagenen Dateien wurden dem Ausschließen-Filter des Auftrags hinzugefügt.'
window_reader --class '#32770' --wait-text "$confirmation" --close >/dev/null ||
  fail "no message box confirmed the exclusion"
exclude_values=$(wine reg query "$MV_JOBS_KEY\\$job\\Filters\\Exclude" 2>/dev/null | tr -d '\r' |
  awk '$2 == "REG_SZ" { print $1 }')
expect_eq "exclude values of the job" '\b.txt' "$exclude_values"
end_viewer

# A report that does not exist: both folder labels say so.
start_viewer "$(win_path "$base/missing.srf")"
texts=$(viewer_texts 'Reportdatei nicht gefunden')
expect_eq "labels of a missing report" 2 "$(label_count "$texts" 'Reportdatei nicht gefunden')"
if grep -qF "$job" <<<"$texts"; then fail "the viewer of a missing report shows the data folder's report"; fi
end_viewer
echo PASS
