/*
 * Turns WM_DEVICECHANGE messages on a message-only window into onInsertion and onRemoval calls.
 * Start registers the window class, creates the window and subscribes it to notifications for the
 * USB device interface class. For each arrival or completed removal, the interface name is copied
 * out of the broadcast. After a short wait, the device's registry texts are looked up and handed
 * to the matching callback.
 */
#include "app/automation/ui/usb_watcher.h"

#include <dbt.h>

#include <cstddef>
#include <cwchar>

namespace mv {

namespace {

constexpr wchar_t kUsbWatcherClass[] = L"MirrovanticaUsbWatcher";
// GUID_DEVINTERFACE_USB_DEVICE
constexpr GUID kUsbDeviceInterface = {0xA5DCBF10, 0x6530, 0x11D2, {0x90, 0x1F, 0x00, 0xC0, 0x4F, 0xB9, 0x51, 0xED}};
// The system enters a new device in its enumeration shortly after announcing it.
constexpr DWORD kSettleMs = 250;

}  // namespace

UsbWatcher::~UsbWatcher() {
  if (notification_) UnregisterDeviceNotification(notification_);
}

bool UsbWatcher::Start() {
  if (!RegisterClassOnce({.name = kUsbWatcherClass, .style = 0})) return false;
  if (!Handle() && !CreateOwnClass(kUsbWatcherClass, 0, 0, L"", HWND_MESSAGE, nullptr)) return false;
  // A repeated Start keeps the first registration rather than adding a second one.
  if (notification_) return true;
  DEV_BROADCAST_DEVICEINTERFACE_W filter{};
  filter.dbcc_size = sizeof(filter);
  filter.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
  filter.dbcc_classguid = kUsbDeviceInterface;
  notification_ = RegisterDeviceNotificationW(Handle(), &filter, DEVICE_NOTIFY_WINDOW_HANDLE);
  return notification_ != nullptr;
}

void UsbWatcher::OnDeviceChange(WPARAM event, LPARAM data) {
  // Only arrivals and completed removals reach a callback; every other device event is ignored.
  if (event != DBT_DEVICEARRIVAL && event != DBT_DEVICEREMOVECOMPLETE) return;
  const auto* header = reinterpret_cast<const DEV_BROADCAST_HDR*>(data);
  if (!header || header->dbch_devicetype != DBT_DEVTYP_DEVICEINTERFACE) return;
  const auto* device = reinterpret_cast<const DEV_BROADCAST_DEVICEINTERFACE_W*>(header);
  // A broadcast too short to reach dbcc_name carries no name to read.
  if (device->dbcc_size < offsetof(DEV_BROADCAST_DEVICEINTERFACE_W, dbcc_name)) return;
  // The name fills the rest of the broadcast, which may lack the final null.
  const std::size_t room = (device->dbcc_size - offsetof(DEV_BROADCAST_DEVICEINTERFACE_W, dbcc_name)) / sizeof(wchar_t);
  // wcsnlen stops at the null or at the end of the broadcast, whichever comes first. For example,
  // 40 bytes after dbcc_name give room for 20 characters.
  const std::wstring name(device->dbcc_name, wcsnlen(device->dbcc_name, room));
  // This blocks the window's thread, so its other messages wait as well.
  Sleep(kSettleMs);
  const UsbDeviceTexts texts = LookUpUsbDevice(machine_, name);
  const auto& handler = event == DBT_DEVICEARRIVAL ? onInsertion : onRemoval;
  if (handler) handler(texts);
}

LRESULT UsbWatcher::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DEVICECHANGE) {
    OnDeviceChange(wParam, lParam);
    return TRUE;
  }
  return Window::OnMessage(message, wParam, lParam);
}

}  // namespace mv
