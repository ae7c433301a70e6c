# Sourced by the end-to-end tests: folders inside the test prefix's drive C:,
# jobs imported with regedit, the main program started with a command line,
# and readers for the registry and the files a run leaves behind.
# CTest sets MV_WINEPREFIX (the build's prefix) and MV_BIN_DIR (the program folder).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/wine-env.sh"
mv_ensure_prefix

readonly MV_PROGRAM_KEY='HKEY_CURRENT_USER\Software\KORVEX\Mirrovantica'
readonly MV_JOBS_KEY="$MV_PROGRAM_KEY\\Jobs"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

expect_eq() {  # expect_eq WHAT EXPECTED ACTUAL
  [ "$2" = "$3" ] || fail "$1: expected '$2', got '$3'"
}

# A fresh, empty folder of this test below C:\mv-e2e; prints its Unix path.
test_folder() {
  local dir=$WINEPREFIX/drive_c/mv-e2e/$1
  rm -rf "$dir"
  mkdir -p "$dir"
  echo "$dir"
}

# The Windows path of a Unix path inside the prefix's drive C:.
win_path() {
  local rest=${1#"$WINEPREFIX/drive_c"}
  echo "C:${rest//\//\\}"
}

# A Windows path as a .reg file writes it inside quotes (backslashes doubled).
reg_text() {
  local escaped=${1//\\/\\\\}
  echo "\"${escaped//\"/\\\"}\""
}

# Imports registry lines read from stdin: a header is put in front, and the
# file is written as UTF-16LE with BOM and CR LF, the form regedit reads.
import_reg() {
  local file
  file=$(mktemp --suffix=.reg)
  { printf '\xff\xfe'
    { echo 'Windows Registry Editor Version 5.00'; echo; cat; } | sed 's/$/\r/' | iconv -f UTF-8 -t UTF-16LE
  } >"$file"
  wine regedit /S "$(winepath -w "$file")"
  rm -f "$file"
}

# Registry lines of a job key, emptied first, with every value a run needs:
# job_values NAME DIR1 DIR2 DIRDOWN DIRUP DELOTHERS. Further value lines may
# follow on the caller's side.
job_values() {
  cat <<REG
[-$MV_JOBS_KEY\\$1]
[$MV_JOBS_KEY\\$1]
"Name"=$(reg_text "$1")
"Dir1"=$(reg_text "$2")
"Dir2"=$(reg_text "$3")
"SubDirs"=dword:00000001
"DirDown"=dword:0000000$4
"DirUp"=dword:0000000$5
"CritAll"=dword:00000001
"ArchivBit"=dword:00000000
"DelOthers"=dword:0000000$6
"Recycle"=dword:00000000
"FilterOld"=dword:00000000
"FilterValue"=dword:00000001
"CRC32"=dword:00000000
"Intervall"=dword:0000003c
"ShowReport"=dword:00000003
"Execution"="-"
REG
}

# Program options of the e2e runs: reports kept in REPORTS_DIR, no error boxes.
program_options() {
  cat <<REG
[$MV_PROGRAM_KEY]
"SaveReports"=dword:00000001
"ReportsDir"=$(reg_text "$1")
"PreventErrors"=dword:00000001
"Logfile"=dword:00000001
REG
}

# Runs a Windows program with the given arguments; fails the test when it
# does not end within two minutes or ends with a non-zero exit code.
run_program() {  # run_program PROGRAM ARGUMENTS...
  local status=0 name
  name=$(basename "$1")
  timeout 120 wine "$@" || status=$?
  [ "$status" -eq 124 ] && fail "$name ${*:2} did not end"
  [ "$status" -eq 0 ] || fail "$name ${*:2} ended with $status"
}

run_mirrovantica() {
  run_program "$MV_BIN_DIR/mirrovantica.exe" "$@"
}

# The data of a registry value as "reg query" prints it (a REG_BINARY as hex
# digits, a REG_DWORD as 0x...); empty when the value does not exist.
reg_value() {
  { wine reg query "$1" /v "$2" 2>/dev/null || true; } | tr -d '\r' |
    awk -v name="$2" 'tolower($1) == tolower(name) { $1 = ""; $2 = ""; sub(/^ +/, ""); print; exit }'
}

job_value() {
  reg_value "$MV_JOBS_KEY\\$1" "$2"
}

# The user's application-data folder of the program, as a Unix path. Wine's
# cmd has been seen to print nothing once in a while: it is asked again.
app_data_dir() {
  local appdata="" attempt
  for attempt in 1 2 3; do
    appdata=$(wine cmd /c echo %APPDATA% </dev/null | tr -d '\r')
    [ -z "$appdata" ] || break
    sleep 1
  done
  [ -n "$appdata" ] || fail "Wine's cmd did not name the application-data folder"
  echo "$(winepath -u "$appdata")/KORVEX Software/Mirrovantica"
}

# Line N of a UTF-8 text file with CR LF line ends, without the BOM.
file_line() {
  sed -n "${2}p" "$1" | tr -d '\r' | sed '1s/^\xef\xbb\xbf//'
}

# The relative paths of all files below a folder, sorted, one per line.
tree_files() {
  (cd "$1" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
}

# An OLE date stored as 8 hex bytes (REG_BINARY), as "yyyy-mm-dd hh:mm".
ole_date_text() {
  python3 -c '
import datetime, struct, sys
days = struct.unpack("<d", bytes.fromhex(sys.argv[1]))[0]
print((datetime.datetime(1899, 12, 30) + datetime.timedelta(days=days)).strftime("%Y-%m-%d %H:%M"))' "$1"
}

wait_for() {  # wait_for SECONDS COMMAND...: until the command succeeds
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.5
  done
}

# --- the report viewer, read from outside -----------------------------------
readonly MV_VIEWER_CLASS=MirrovanticaReport

need_display() {
  [ -n "${DISPLAY:-}" ] || fail "needs an X display (windows are read)"
}

# Runs the window reader (tests/e2e/tools/window_reader_main.cpp); its lines
# without CR. Returns the reader's exit code.
window_reader() {
  wine "$MV_TOOLS_DIR/window_reader.exe" "$@" | tr -d '\r'
  return "${PIPESTATUS[0]}"
}

# "class<TAB>text" lines of the open viewer's window and its children, read
# once TEXT shows in one of them; fails the test when it never does.
viewer_texts() {
  local status=0
  window_reader --class "$MV_VIEWER_CLASS" --timeout-ms 30000 --wait-text "$1" || status=$?
  case $status in
    0) ;;
    1) fail "no report viewer window appeared" ;;
    2) fail "the report viewer never showed '$1'" ;;
    *) fail "the window reader ended with $status" ;;
  esac
}

# The number of report viewer windows open now.
viewer_count() {
  window_reader --class "$MV_VIEWER_CLASS" --count
}

# Closes every open report viewer and waits until they are gone: a viewer left
# open would keep this test's output pipes and Wine busy. For EXIT traps.
close_viewers() {
  window_reader --class "$MV_VIEWER_CLASS" --close-all --timeout-ms 20000 >/dev/null ||
    echo "a report viewer did not close" >&2
}

# Fails unless one of the texts (viewer_texts lines) is a label showing TEXT.
expect_label() {  # expect_label WHAT TEXTS TEXT
  grep -qxF "Static	$3" <<<"$2" || fail "$1: no label shows '$3'"
}

# The text of the label that follows the Nth label (from 1) showing CAPTION:
# the viewer creates each value's label right after its caption.
label_after() {  # label_after TEXTS CAPTION N
  awk -F'\t' -v caption="$2" -v n="$3" '
    found { print $2; exit }
    $1 == "Static" && $2 == caption && ++seen == n { found = 1 }' <<<"$1"
}

# The caption StrN as the viewer shows it: the German or the English text of
# the language files, whichever of them one of its labels shows.
viewer_caption() {  # viewer_caption TEXTS N
  local language text
  for language in deutsch english; do
    text=$(sed -n "s/^Str$2=//p" "$(dirname "${BASH_SOURCE[0]}")/../../lang/$language.ini" | head -n 1 | tr -d '\r')
    if grep -qxF "Static	$text" <<<"$1"; then
      echo "$text"
      return 0
    fi
  done
  fail "the viewer shows no caption Str$2"
}

# How many labels show TEXT.
label_count() {  # label_count TEXTS TEXT
  grep -cxF "Static	$2" <<<"$1" || true
}

# The decimal separator of the user's locale, as the viewer's percentages use it.
locale_decimal_separator() {
  reg_value 'HKEY_CURRENT_USER\Control Panel\International' sDecimal
}
