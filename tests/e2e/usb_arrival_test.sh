#!/usr/bin/env bash
# A USB storage device that arrives while the program waits starts the job
# that names it: the program's one USB watcher window gets the system's
# arrival message, finds the device's friendly name in the device enumeration
# of HKEY_LOCAL_MACHINE, and two seconds later the job runs and copies its
# file. The device is played by tests/e2e/tools/device_event_main.cpp.
source "$(dirname "$0")/e2e_lib.sh"

readonly ENUM_KEY='HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Enum'
readonly DEVICE_ID='VID_4D56&PID_E2E1'
readonly SERIAL='MV0E2E00000001'
readonly DISK_KIND='Disk&Ven_Mirrovan&Prod_E2E_Stick'
readonly FRIENDLY_NAME='Mirrovantica E2E Stick USB Device'
interface_name="\\\\?\\USB#$DEVICE_ID#$SERIAL#{a5dcbf10-6530-11d2-901f-00c04fb951ed}"

device_event() {
  wine "$MV_TOOLS_DIR/device_event.exe" "$@" | tr -d '\r'
  return "${PIPESTATUS[0]}"
}

# The device keys this test adds, from the outermost one that was missing.
declare -A device_key=([USB]=$DEVICE_ID [USBSTOR]=$DISK_KIND)
added_keys=()
for parent in USB USBSTOR; do
  if wine reg query "$ENUM_KEY\\$parent" >/dev/null 2>&1; then
    added_keys+=("$ENUM_KEY\\$parent\\${device_key[$parent]}")
  else
    added_keys+=("$ENUM_KEY\\$parent")
  fi
done

base=$(test_folder usb_arrival)
mkdir -p "$base/dir1" "$base/dir2" "$base/reports"
echo "from the stick" >"$base/dir1/a.txt"
# Other tests' jobs go: a time-of-day job whose start has passed would ask
# about it in the job timer's ticks.
{
  echo "[-$MV_JOBS_KEY]"
  program_options "$(win_path "$base/reports")"
  echo '"Minimized"=dword:00000001'
  job_values E2EUsb "$(win_path "$base/dir1")" "$(win_path "$base/dir2")" 1 0 0
  echo '"UsbEnabled"=dword:00000001'
  echo "\"UsbName\"=\"$FRIENDLY_NAME\""
  echo "[$ENUM_KEY\\USB\\$DEVICE_ID\\$SERIAL]"
  echo '"DeviceDesc"="USB-Massenspeichergerät"'
  echo "[$ENUM_KEY\\USBSTOR\\$DISK_KIND\\$SERIAL&0]"
  echo '"DeviceDesc"="Laufwerk"'
  echo "\"FriendlyName\"=\"$FRIENDLY_NAME\""
} | import_reg

wine "$MV_BIN_DIR/mirrovantica.exe" &
program=$!
clean_up() {
  kill $program 2>/dev/null || true
  printf '[-%s]\n' "${added_keys[@]}" | import_reg
}
trap clean_up EXIT

# The arrival waits for the watcher window, which the program creates at the
# end of its main window's creation.
device_event usb-arrival "$interface_name" --timeout-ms 60000 || fail "no USB watcher window to tell of the arrival"
expect_eq "USB watcher windows" 1 "$(device_event usb-watchers)"
copied() { [ -e "$base/dir2/a.txt" ]; }
wait_for 30 copied || fail "the arrival of the job's USB device did not run the job"
expect_eq "copied file" "from the stick" "$(cat "$base/dir2/a.txt")"
ran() { [ -n "$(job_value E2EUsb Result)" ]; }
wait_for 30 ran || fail "the run never wrote its result"
expect_eq "Result of the USB run" 0x0 "$(job_value E2EUsb Result)"

timeout 60 wine "$MV_BIN_DIR/mirrovantica.exe" /exit || fail "the second start with /exit did not end"
timeout 60 tail --pid=$program -f /dev/null || fail "the program did not end after /exit"
echo PASS
