#pragma once
// Listens for USB devices that arrive or go (TUsbClass): a hidden
// message-only window registered for the device notifications of the USB
// device interface class. For each arrival or removal it waits 250 ms, so
// that the system has entered the device in its enumeration, looks the
// device's texts up (LookUpUsbDevice) and calls onInsertion or onRemoval.
// Everything happens on the thread that created the watcher.

#include <windows.h>

#include <functional>

#include "app/automation/usb_device.h"
#include "common/registry.h"
#include "common/ui/window.h"

namespace mv {

class UsbWatcher : public Window {
 public:
  // `machine` is rooted at HKEY_LOCAL_MACHINE and must outlive the watcher.
  explicit UsbWatcher(Registry& machine) : machine_(machine) {}
  ~UsbWatcher() override;

  // Creates the window and registers it; false when either fails.
  bool Start();

  std::function<void(const UsbDeviceTexts& device)> onInsertion;
  std::function<void(const UsbDeviceTexts& device)> onRemoval;

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void OnDeviceChange(WPARAM event, LPARAM data);

  Registry& machine_;
  HDEVNOTIFY notification_ = nullptr;
};

}  // namespace mv
