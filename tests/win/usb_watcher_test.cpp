// The USB watcher's window: device-interface arrivals and removals, as the
// system broadcasts them, give the device's texts from the registry it was
// given; other device events are ignored.

#include <gtest/gtest.h>

#include <windows.h>
#include <dbt.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include "app/automation/ui/usb_watcher.h"
#include "tests/support/memory_registry.h"
#include "tests/support/usb_broadcast_win.h"

namespace mv::test {
namespace {

constexpr wchar_t kStick[] = L"\\\\?\\USB#VID_0781&PID_5567#4C530001230525118332#{a5dcbf10-6530-11d2-901f-00c04fb951ed}";

class UsbWatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reg_.WriteText(L"SYSTEM\\CurrentControlSet\\Enum\\USB\\VID_0781&PID_5567\\4C530001230525118332", L"DeviceDesc",
                   L"USB-Massenspeicher");
    const std::wstring disk =
        L"SYSTEM\\CurrentControlSet\\Enum\\USBSTOR\\Disk&Ven_SanDisk&Prod_Cruzer\\4C530001230525118332&0";
    reg_.WriteText(disk, L"DeviceDesc", L"Laufwerk");
    reg_.WriteText(disk, L"FriendlyName", L"SanDisk Cruzer USB Device");
    ASSERT_TRUE(watcher_.Start());
    watcher_.onInsertion = [this](const UsbDeviceTexts& d) { arrived_.push_back(d); };
    watcher_.onRemoval = [this](const UsbDeviceTexts& d) { removed_.push_back(d); };
  }
  LRESULT Send(WPARAM event, std::vector<std::byte> broadcast) {
    return SendMessageW(watcher_.Handle(), WM_DEVICECHANGE, event, reinterpret_cast<LPARAM>(broadcast.data()));
  }

  MemoryRegistry reg_;
  UsbWatcher watcher_{reg_};
  std::vector<UsbDeviceTexts> arrived_;
  std::vector<UsbDeviceTexts> removed_;
};

TEST_F(UsbWatcherTest, AnArrivalAndARemovalGiveTheDevicesTexts) {
  const UsbDeviceTexts stick{L"USB-Massenspeicher", L"Laufwerk", L"SanDisk Cruzer USB Device"};
  const auto before = std::chrono::steady_clock::now();
  EXPECT_EQ(Send(DBT_DEVICEARRIVAL, UsbBroadcast(kStick)), TRUE);
  // The watcher waits for the system's enumeration (250 ms); the margin
  // allows for a coarse system clock, while no wait at all still fails.
  EXPECT_GE(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(200));
  ASSERT_EQ(arrived_.size(), 1u);
  EXPECT_EQ(arrived_[0], stick);
  EXPECT_TRUE(removed_.empty());

  Send(DBT_DEVICEREMOVECOMPLETE, UsbBroadcast(kStick));
  ASSERT_EQ(removed_.size(), 1u);
  EXPECT_EQ(removed_[0], stick);
  EXPECT_EQ(arrived_.size(), 1u);
}

TEST_F(UsbWatcherTest, OtherEventsAndDeviceKindsAreIgnored) {
  Send(DBT_DEVICEARRIVAL, UsbBroadcast(kStick, DBT_DEVTYP_VOLUME));
  Send(DBT_DEVICEQUERYREMOVE, UsbBroadcast(kStick));
  SendMessageW(watcher_.Handle(), WM_DEVICECHANGE, DBT_DEVNODES_CHANGED, 0);
  EXPECT_TRUE(arrived_.empty());
  EXPECT_TRUE(removed_.empty());
}

TEST_F(UsbWatcherTest, AnUnknownDeviceArrivesWithEmptyTexts) {
  Send(DBT_DEVICEARRIVAL, UsbBroadcast(L"\\\\?\\USB#VID_046D&PID_C077#5&2a1b3c&0&2#{a5dcbf10}"));
  ASSERT_EQ(arrived_.size(), 1u);
  EXPECT_EQ(arrived_[0], UsbDeviceTexts{});
}

}  // namespace
}  // namespace mv::test
