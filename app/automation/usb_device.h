#pragma once
// What the system's device enumeration in HKEY_LOCAL_MACHINE tells about a
// USB device that has just arrived or gone: its device description, and for
// a storage device the description and friendly name of its disk.

#include <string>
#include <string_view>

#include "common/registry.h"

namespace mv {

struct UsbDeviceTexts {
  std::wstring deviceType;    // "DeviceDesc" of the USB device
  std::wstring driverName;    // "DeviceDesc" of its storage device
  std::wstring friendlyName;  // "FriendlyName" of its storage device; empty for other devices
  bool operator==(const UsbDeviceTexts&) const = default;
};

// The parts of a device interface name: a prefix, the vendor and product
// identifier part, the serial number and the class GUID, joined by "#".
struct UsbInterfaceParts {
  std::wstring deviceId;  // between the first and the second "#"
  std::wstring serial;    // between the second and the third "#"
  bool operator==(const UsbInterfaceParts&) const = default;
};
UsbInterfaceParts SplitUsbInterfaceName(std::wstring_view name);

// `machine` is rooted at HKEY_LOCAL_MACHINE. The device type comes from
// "SYSTEM\CurrentControlSet\Enum\USB\<id>\<serial>"; when that key does not
// exist all three texts stay empty. The disk's texts come from the first
// disk kind below "...\Enum\USBSTOR" that has an instance whose name starts
// with the serial number (compared as registry names are); when that kind
// has several, the last one in the registry's order counts.
UsbDeviceTexts LookUpUsbDevice(Registry& machine, std::wstring_view interfaceName);

}  // namespace mv
