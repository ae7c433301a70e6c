/*
 * Checks how a USB device interface name is turned into display texts. SplitUsbInterfaceName cuts
 * the name into the device id and the serial. LookUpUsbDevice uses them to read the device
 * description from the USB enumeration key. For storage devices it also reads the description and
 * friendly name of the matching disk under the storage key. The fixture writes these keys into an
 * in-memory registry.
 */
#include "app/automation/usb_device.h"

#include <gtest/gtest.h>

#include "tests/support/memory_registry.h"

namespace mv::test {
namespace {

constexpr wchar_t kUsb[] = L"SYSTEM\\CurrentControlSet\\Enum\\USB\\";
constexpr wchar_t kStorage[] = L"SYSTEM\\CurrentControlSet\\Enum\\USBSTOR\\";
constexpr wchar_t kStick[] = L"\\\\?\\USB#VID_0781&PID_5567#4C530001230525118332#{a5dcbf10-6530-11d2-901f-00c04fb951ed}";

TEST(UsbDeviceTest, TheInterfaceNameSplitsAtTheHashes) {
  struct Case {
    const wchar_t* name;
    UsbInterfaceParts parts;
  };
  // The id and serial are the second and third hash-separated parts. A trailing part after another
  // hash is dropped, and a missing part leaves its text empty.
  const Case cases[] = {
      {kStick, {L"VID_0781&PID_5567", L"4C530001230525118332"}},
      {L"\\\\?\\USB#VID_046D&PID_C077#5&2a1b3c&0&2", {L"VID_046D&PID_C077", L"5&2a1b3c&0&2"}},
      {L"\\\\?\\USB#VID_046D&PID_C077", {L"VID_046D&PID_C077", L""}},
      {L"no hash at all", {L"", L""}},
      {L"", {L"", L""}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitUsbInterfaceName(c.name), c.parts) << c.name;
}

class UsbLookUpTest : public ::testing::Test {
 protected:
  void Device(const std::wstring& id, const std::wstring& serial, const std::wstring& description) {
    // The device key is the USB key plus the id, with the serial as a subkey that holds
    // DeviceDesc.
    reg_.WriteText(std::wstring(kUsb) + id + L"\\" + serial, L"DeviceDesc", description);
  }
  void Disk(const std::wstring& kind, const std::wstring& instance, const std::wstring& description,
            const std::wstring& friendly) {
    // Disk instances sit under a kind subkey of the storage key.
    const std::wstring key = std::wstring(kStorage) + kind + L"\\" + instance;
    reg_.WriteText(key, L"DeviceDesc", description);
    reg_.WriteText(key, L"FriendlyName", friendly);
  }
  MemoryRegistry reg_;
};

TEST_F(UsbLookUpTest, AStorageDeviceGetsItsDisksNames) {
  Device(L"VID_0781&PID_5567", L"4C530001230525118332", L"USB-Massenspeicherger\u00E4t");
  // The first disk belongs to another serial and must be skipped. The matching instance is stored
  // in lower case with an "&0" suffix, so the match ignores letter case and that suffix.
  Disk(L"Disk&Ven_Other&Prod_Card&Rev_1.00", L"0000000000001&0", L"Laufwerk", L"Other Card USB Device");
  Disk(L"Disk&Ven_SanDisk&Prod_Cruzer_Blade&Rev_1.00", L"4c530001230525118332&0", L"Laufwerk",
       L"SanDisk Cruzer Blade USB Device");
  EXPECT_EQ(LookUpUsbDevice(reg_, kStick),
            (UsbDeviceTexts{L"USB-Massenspeicherger\u00E4t", L"Laufwerk", L"SanDisk Cruzer Blade USB Device"}));
}

TEST_F(UsbLookUpTest, AnotherDeviceHasOnlyItsType) {
  Device(L"VID_046D&PID_C077", L"5&2a1b3c&0&2", L"USB-Eingabeger\u00E4t");
  // A disk exists, but its serial is not this device's, so only the device's own description is
  // filled.
  Disk(L"Disk&Ven_SanDisk&Prod_Cruzer_Blade&Rev_1.00", L"4C530001230525118332&0", L"Laufwerk", L"SanDisk");
  EXPECT_EQ(LookUpUsbDevice(reg_, L"\\\\?\\USB#VID_046D&PID_C077#5&2a1b3c&0&2#{a5dcbf10}"),
            (UsbDeviceTexts{L"USB-Eingabeger\u00E4t", L"", L""}));
}

TEST_F(UsbLookUpTest, WithoutTheDevicesKeyAllTextsStayEmpty) {
  Disk(L"Disk&Ven_SanDisk&Prod_Cruzer_Blade&Rev_1.00", L"4C530001230525118332&0", L"Laufwerk", L"SanDisk");
  // Disks are searched only after the device key is found, and a name that cannot be split finds
  // nothing at all.
  EXPECT_EQ(LookUpUsbDevice(reg_, kStick), UsbDeviceTexts{});
  EXPECT_EQ(LookUpUsbDevice(reg_, L"garbage"), UsbDeviceTexts{});
}

TEST_F(UsbLookUpTest, TheFirstDiskKindWithAMatchEndsTheSearch) {
  Device(L"VID_0781&PID_5567", L"4C530001230525118332", L"USB");
  // Kinds enumerate sorted: "A..." before "B...". Within the first, the last match counts.
  Disk(L"A-Kind", L"4C530001230525118332&0", L"erste", L"Erster Stick");
  Disk(L"A-Kind", L"4C530001230525118332&1", L"zweite", L"Zweiter Stick");
  Disk(L"B-Kind", L"4C530001230525118332&0", L"dritte", L"Dritter Stick");
  // In A-Kind both instances match and the later one wins; B-Kind is never read.
  EXPECT_EQ(LookUpUsbDevice(reg_, kStick), (UsbDeviceTexts{L"USB", L"zweite", L"Zweiter Stick"}));
}

}  // namespace
}  // namespace mv::test
