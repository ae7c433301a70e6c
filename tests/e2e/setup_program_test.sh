#!/usr/bin/env bash
# The built setup program, once with the switches the update check passes
# ("/SP- /silent /noicons") and then over that with NSIS's "/S": it installs
# exactly the program folder's files into Program Files, registers its
# uninstaller, and the installed program runs a job. The silent uninstaller
# removes the program and keeps the user's jobs and data; the uninstaller
# answered "No" to the question about them removes them too.
source "$(dirname "$0")/e2e_lib.sh"
need_display

repo=$(cd "$(dirname "$0")/../.." && pwd)
setup=$MV_BIN_DIR/../setup/mirrovantica-setup.exe
install_win='C:\Program Files\Mirrovantica'
install_dir=$WINEPREFIX/drive_c/Program\ Files/Mirrovantica
menu_dir=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Mirrovantica
uninstall_key='HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\Uninstall\Mirrovantica'
job='E2E Installed'

[ -f "$setup" ] || fail "no setup program at $setup"

# What the program folder gives the setup: the programs, the helpers, the
# language, help and task files.
expected_files() {
  local name
  {
    printf '%s\n' mirrovantica.exe report.exe shadowhost64.exe uninstall.exe Bootwarden.exe winnudge.exe \
      synctask.xml winnudge.xml
    for name in "$repo"/lang/*.ini; do basename "$name"; done
    for name in "$repo"/help/*.md; do basename "$name" .md | sed 's/$/.pdf/'; done
  } | LC_ALL=C sort
}

# The uninstaller as Windows starts it from the registered command line; it
# copies itself away and returns at once, so wait until the folder is gone.
# The copy's output goes nowhere: it would hold this test's pipes.
uninstall_silently() {
  local command uninstaller
  command=$(reg_value "$uninstall_key" QuietUninstallString)
  [[ $command =~ ^\"(.*)\"\ /S$ ]] || fail "QuietUninstallString: '$command'"
  uninstaller=${BASH_REMATCH[1]}
  expect_eq "uninstaller" "$install_win\\uninstall.exe" "$uninstaller"
  wine "$uninstaller" /S </dev/null >/dev/null 2>&1
  wait_for 60 test ! -e "$install_dir" || fail "the program folder is still there after uninstalling"
}

expect_removed() {
  [ ! -e "$menu_dir" ] || fail "the Start-menu folder is still there"
  expect_eq "uninstall entry" "" "$(reg_value "$uninstall_key" DisplayName)"
}

expect_settings_kept() {
  expect_eq "job kept" "$job" "$(job_value "$job" Name)"
  [ -f "$(app_data_dir)/report.txt" ] || fail "the program's data folder lost its report"
}

# Installs with SWITCHES, checks what landed, and runs the job with the
# installed program; MENU is "menu" when a Start-menu folder is expected.
install_and_run() {  # install_and_run MENU SWITCHES...
  local menu=$1 name
  shift
  run_program "$setup" "$@"
  expect_eq "installed files ($*)" "$(expected_files)" "$(tree_files "$install_dir")"
  for name in $(expected_files); do
    [ "$name" = uninstall.exe ] || cmp -s "$MV_BIN_DIR/$name" "$install_dir/$name" || fail "$name differs from the program folder's"
  done
  expect_eq "uninstall entry" Mirrovantica "$(reg_value "$uninstall_key" DisplayName)"
  expect_eq "install location" "$install_win" "$(reg_value "$uninstall_key" InstallLocation)"
  if [ "$menu" = menu ]; then
    [ -f "$menu_dir/Mirrovantica.lnk" ] || fail "no Start-menu entry of the program"
    compgen -G "$menu_dir/Mirrovantica H*.lnk" >/dev/null || fail "no Start-menu entry of the help"
  else
    [ ! -e "$menu_dir" ] || fail "a Start-menu folder despite /noicons"
  fi

  rm -f "$base/dir2/"*
  MV_BIN_DIR=$install_win run_mirrovantica /start E2E Installed /exit
  cmp -s "$base/dir1/data.txt" "$base/dir2/data.txt" || fail "the installed program did not copy the file ($*)"
}

# A run that failed half-way may have left an installation behind.
if [ -n "$(reg_value "$uninstall_key" QuietUninstallString)" ]; then uninstall_silently; fi
rm -rf "$install_dir" "$menu_dir"

base=$(test_folder setup_program)
mkdir -p "$base/dir1" "$base/dir2" "$base/reports"
echo "installed program" >"$base/dir1/data.txt"
{
  program_options "$(win_path "$base/reports")"
  job_values "$job" "$(win_path "$base/dir1")" "$(win_path "$base/dir2")" 1 0 0
} | import_reg

# The update check's switches first, then NSIS's own over that installation,
# as an update does.
install_and_run no-menu /SP- /silent /noicons
install_and_run menu /S
uninstall_silently
expect_removed
expect_settings_kept

# Uninstalling by hand and answering "No" to keeping the settings.
install_and_run menu /S
wine "$install_win\\uninstall.exe" </dev/null >/dev/null 2>&1
# Presses a button of the uninstaller's windows (its pages and its question
# share the title) until no window shows it any more: a click that comes
# while a window is still being set up, or while the button is disabled, is
# lost.
readonly uninstaller_title="Mirrovantica Uninstall"
press() {  # press BUTTON FAILURE
  window_reader --title "$uninstaller_title" --wait-text "$1" --timeout-ms 30000 >/dev/null || fail "$2"
  wait_for 60 click_away "$1" || fail "pressing $1 had no effect"
}
click_away() {
  window_reader --title "$uninstaller_title" --wait-text "$1" --click "$1" --timeout-ms 1000 >/dev/null || true
  sleep 0.5
  ! window_reader --title "$uninstaller_title" --wait-text "$1" --timeout-ms 0 >/dev/null
}
press "&Uninstall" "the uninstaller's confirmation page did not show"
press "&No" "the uninstaller did not ask about the settings"
press "&Close" "the uninstaller did not finish"
[ ! -e "$install_dir" ] || fail "the program folder is still there after uninstalling by hand"
expect_removed
expect_eq "job after removing the settings" "" "$(job_value "$job" Name)"
expect_eq "program options after removing the settings" "" "$(reg_value "$MV_PROGRAM_KEY" ReportsDir)"
[ ! -e "$(app_data_dir)" ] || fail "the program's data folder is still there"
echo PASS
