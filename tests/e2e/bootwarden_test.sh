#!/usr/bin/env bash
# Bootwarden.exe started as the options page starts it, from a program folder
# with a blank in its path: "/create" fills both task files and registers the
# logon task and the helper task, a user name with a blank gives "_" in the
# task name and keeps the blank in the account, "/create" with "Autostart"
# false registers only the helper task, "/delete" and "/uninstall" remove
# tasks, and a malformed task file ends the registrar before any task call.
#
# Wine's schtasks.exe stores a registered task as a file named like the task
# in C:\windows\system32\tasks; it keeps the task's Author but drops its
# triggers, principal and command, and "/query" and "/run" do nothing. The
# tests read those files. The registrar does not wait for schtasks.exe, so
# they wait for each effect, within a bound.
source "$(dirname "$0")/e2e_lib.sh"

readonly tasks_dir=$WINEPREFIX/drive_c/windows/system32/tasks
base=$(test_folder bootwarden)
program_dir="$base/Program Files"
mkdir -p "$program_dir"
cp "$MV_BIN_DIR/Bootwarden.exe" "$MV_BIN_DIR/synctask.xml" "$MV_BIN_DIR/winnudge.xml" "$program_dir/"
win_program_dir=$(win_path "$program_dir")

wine_user=$(wine cmd /c echo %USERNAME% | tr -d '\r')
wine_domain=$(wine cmd /c echo %USERDOMAIN% | tr -d '\r')
[ -n "$wine_user" ] || fail "Wine gives no USERNAME"

task_exists() { [ -f "$tasks_dir/$1" ]; }
task_gone() { [ ! -e "$tasks_dir/$1" ]; }
wait_task() { wait_for 30 task_exists "$1" || fail "task $1 was not registered"; }
wait_task_gone() { wait_for 30 task_gone "$1" || fail "task $1 was not removed"; }

# The Author Wine keeps of a registered task (stored as UTF-8).
task_author() {
  sed -n 's:.*<Author>\(.*\)</Author>.*:\1:p' "$tasks_dir/$1" | head -n 1
}

# The texts of an element of a task file in the program folder, one per line.
file_elements() {  # file_elements FILE ELEMENT
  iconv -f UTF-16LE -t UTF-8 "$program_dir/$1" | tr -d '\r' | sed -n "s:.*<$2>\(.*\)</$2>.*:\1:p"
}

remove_tasks() {
  local name
  for name in Mirrovantica "Mirrovantica-$wine_user" Mirrovantica-Anna_Maria WINNUDGE; do
    wine schtasks /delete /tn "$name" /f >/dev/null 2>&1 || true
  done
}

set_autostart() {  # set_autostart 0|1|-  ("-" deletes the value)
  local data="dword:0000000$1"
  [ "$1" = - ] && data=-
  printf '[%s]\n"Autostart"=%s\n' "$MV_PROGRAM_KEY" "$data" | import_reg
}

# Runs the registrar from the program folder through the shell (as the
# options page does) with the given environment and arguments, and waits for
# it to end: start.cmd sets USERNAME and USERDOMAIN, which Wine otherwise
# takes from its own user.
run_registrar() {  # run_registrar USERNAME USERDOMAIN ARGUMENTS
  printf '@set "USERNAME=%s"\r\n@set "USERDOMAIN=%s"\r\n@start "" /wait "%s\\Bootwarden.exe" %s\r\n' \
    "$1" "$2" "$win_program_dir" "$3" >"$base/start.cmd"
  timeout 120 wine cmd /c "$(win_path "$base/start.cmd")" || fail "Bootwarden.exe $3 did not end"
}

# The prefix is shared with the other tests: no task and no "Autostart" of ours stays.
clean_up() {
  remove_tasks
  set_autostart -
}
remove_tasks
trap clean_up EXIT

# /create as Wine's own user, "Autostart" missing: both files filled, the old
# task without user suffix removed, both tasks registered, "Autostart" stored.
wine schtasks /create /xml "$(win_path "$program_dir/winnudge.xml")" /tn Mirrovantica >/dev/null
task_exists Mirrovantica || fail "the old task without user suffix could not be prepared"
set_autostart -
timeout 120 wine "$program_dir/Bootwarden.exe" /create || fail "Bootwarden.exe /create did not end"
wait_task "Mirrovantica-$wine_user"
wait_task WINNUDGE
wait_task_gone Mirrovantica
account="$wine_domain\\$wine_user"
expect_eq "author of the logon task" "$account" "$(task_author "Mirrovantica-$wine_user")"
expect_eq "author of the helper task" "$account" "$(task_author WINNUDGE)"
expect_eq "Autostart after /create" 0x1 "$(reg_value "$MV_PROGRAM_KEY" Autostart)"
expect_eq "UTF-16LE byte-order mark of synctask.xml" fffe "$(head -c 2 "$program_dir/synctask.xml" | xxd -p)"
expect_eq "UTF-16LE byte-order mark of winnudge.xml" fffe "$(head -c 2 "$program_dir/winnudge.xml" | xxd -p)"
expect_eq "accounts in synctask.xml" "$(printf '%s\n' "$account" "$account" "$account")" \
  "$(file_elements synctask.xml Author; file_elements synctask.xml UserId)"
expect_eq "command of synctask.xml" "\"$win_program_dir\\mirrovantica.exe\"" "$(file_elements synctask.xml Command)"
expect_eq "arguments of synctask.xml" /winstart "$(file_elements synctask.xml Arguments)"
expect_eq "accounts in winnudge.xml" "$(printf '%s\n' "$account" "$account")" \
  "$(file_elements winnudge.xml Author; file_elements winnudge.xml UserId)"
expect_eq "command of winnudge.xml" "\"$win_program_dir\\winnudge.exe\"" "$(file_elements winnudge.xml Command)"

# A user name with a blank: "_" in the task name, the blank kept in the account.
run_registrar 'Anna Maria' 'E2E DOM' /create
wait_for 30 eval '[ "$(task_author WINNUDGE)" = "E2E DOM\Anna Maria" ]' ||
  fail "the helper task was not registered again for Anna Maria"
wait_task Mirrovantica-Anna_Maria
expect_eq "author of Anna Maria's logon task" 'E2E DOM\Anna Maria' "$(task_author Mirrovantica-Anna_Maria)"
expect_eq "principal of synctask.xml" 'E2E DOM\Anna Maria' "$(file_elements synctask.xml UserId | tail -n 1)"
task_exists "Mirrovantica-$wine_user" || fail "another user's logon task was touched"

# /create again replaces the existing logon task.
run_registrar 'Anna Maria' 'OTHER DOM' /create
wait_for 30 eval '[ "$(task_author Mirrovantica-Anna_Maria)" = "OTHER DOM\Anna Maria" ]' ||
  fail "the existing logon task was not replaced: $(task_author Mirrovantica-Anna_Maria)"

# /delete removes the user's logon task only.
run_registrar 'Anna Maria' 'OTHER DOM' /delete
wait_task_gone Mirrovantica-Anna_Maria
task_exists WINNUDGE || fail "/delete removed the helper task"
task_exists "Mirrovantica-$wine_user" || fail "/delete removed another user's logon task"

# /create with "Autostart" false: only the helper task; synctask.xml untouched.
remove_tasks
set_autostart 0
synctask_before=$(md5sum <"$program_dir/synctask.xml")
run_registrar 'Anna Maria' 'E2E DOM' /create
wait_task WINNUDGE
task_gone Mirrovantica-Anna_Maria || fail "/create with Autostart false registered the logon task"
expect_eq "synctask.xml with Autostart false" "$synctask_before" "$(md5sum <"$program_dir/synctask.xml")"
expect_eq "Autostart stays false" 0x0 "$(reg_value "$MV_PROGRAM_KEY" Autostart)"

# /uninstall removes the logon task and the helper task.
set_autostart 1
run_registrar 'Anna Maria' 'E2E DOM' /create
wait_task Mirrovantica-Anna_Maria
run_registrar 'Anna Maria' 'E2E DOM' /uninstall
wait_task_gone Mirrovantica-Anna_Maria
wait_task_gone WINNUDGE

# A malformed synctask.xml ends the registrar before its first task call:
# winnudge.xml is not filled and no task is registered.
winnudge_before=$(md5sum <"$program_dir/winnudge.xml")
printf '\xff\xfe<\0T\0' >"$program_dir/synctask.xml"
run_registrar 'Bert' 'E2E DOM' /create
task_gone Mirrovantica-Bert || fail "a logon task was registered from a malformed file"
task_gone WINNUDGE || fail "the helper task was registered after a malformed logon task file"
expect_eq "winnudge.xml after a malformed synctask.xml" "$winnudge_before" "$(md5sum <"$program_dir/winnudge.xml")"
echo PASS
