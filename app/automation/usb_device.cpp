/*
 * Reads a USB device's descriptions from the system's device enumeration in the registry. The
 * interface name is split at its "#" signs into a device id and a serial. The USB key built from
 * these two gives the device description. The USBSTOR subkeys are then scanned for an instance
 * whose name starts with the same serial, which gives the disk's texts.
 */
#include "app/automation/usb_device.h"

#include "common/text_fold.h"

namespace mv {

namespace {

constexpr wchar_t kUsbKey[] = L"SYSTEM\\CurrentControlSet\\Enum\\USB";
constexpr wchar_t kUsbStorageKey[] = L"SYSTEM\\CurrentControlSet\\Enum\\USBSTOR";

// The text between the n-th and the next "#" (the rest when there is no next).
std::wstring_view Field(std::wstring_view name, int n) {
  std::size_t start = 0;
  for (int i = 0; i < n; ++i) {
    const std::size_t hash = name.find(L'#', start);
    // A name with fewer than n "#" signs gives an empty field.
    if (hash == std::wstring_view::npos) return {};
    start = hash + 1;
  }
  // With no further "#", find gives npos, and the length npos - start reaches past the end, so
  // substr takes the rest. For example, "a#b#c" with n = 2 gives "c".
  return name.substr(start, name.find(L'#', start) - start);
}

bool StartsWithSerial(std::wstring_view instance, std::wstring_view serial) {
  // The instance name may be longer than the serial; only its start has to match.
  return instance.size() >= serial.size() && RegistryNamesEqual(instance.substr(0, serial.size()), serial);
}

}  // namespace

UsbInterfaceParts SplitUsbInterfaceName(std::wstring_view name) {
  return {std::wstring(Field(name, 1)), std::wstring(Field(name, 2))};
}

UsbDeviceTexts LookUpUsbDevice(Registry& machine, std::wstring_view interfaceName) {
  const UsbInterfaceParts parts = SplitUsbInterfaceName(interfaceName);
  UsbDeviceTexts texts;
  // If either part is missing, all three texts stay empty.
  if (parts.deviceId.empty() || parts.serial.empty()) return texts;
  const std::wstring deviceKey = RegPath(RegPath(kUsbKey, parts.deviceId), parts.serial);
  if (!machine.KeyExists(deviceKey)) return texts;
  texts.deviceType = machine.ReadText(deviceKey, L"DeviceDesc").value_or(L"");
  for (const std::wstring& kind : machine.SubkeyNames(kUsbStorageKey)) {
    const std::wstring kindKey = RegPath(kUsbStorageKey, kind);
    bool matched = false;
    for (const std::wstring& instance : machine.SubkeyNames(kindKey)) {
      if (!StartsWithSerial(instance, parts.serial)) continue;
      const std::wstring instanceKey = RegPath(kindKey, instance);
      texts.driverName = machine.ReadText(instanceKey, L"DeviceDesc").value_or(L"");
      texts.friendlyName = machine.ReadText(instanceKey, L"FriendlyName").value_or(L"");
      matched = true;
    }
    // The inner loop goes on after a match, so a later matching instance of the same kind
    // overwrites the texts; only the scan over kinds stops here.
    if (matched) break;
  }
  return texts;
}

}  // namespace mv
