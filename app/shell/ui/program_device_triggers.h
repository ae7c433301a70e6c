#pragma once
// The USB and drive-letter triggers of the main program: the one USB watcher
// of the program (FUsb), the one-shot timer TimerUSB that starts the jobs of
// the device that arrived, and the timer TimerMapping that looks for new
// drive letters against LocalDrives. A device that arrives while the job
// timer stands still goes to the wizard's FormUsb when that waits for one,
// and is ignored otherwise.

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "app/automation/ui/usb_watcher.h"
#include "common/registry_win.h"

namespace mv {

class MainProgram;

// TimerUSB waits this long after an arrival; TimerMapping looks this often.
inline constexpr UINT kUsbStartDelayMs = 2000;
inline constexpr UINT kMappingIntervalMs = 10000;

class ProgramDeviceTriggers final {
 public:
  // The program must outlive this object; its main window may be created later.
  explicit ProgramDeviceTriggers(MainProgram& program);
  ~ProgramDeviceTriggers();
  ProgramDeviceTriggers(const ProgramDeviceTriggers&) = delete;
  ProgramDeviceTriggers& operator=(const ProgramDeviceTriggers&) = delete;

  // At the end of the main window's creation: fills LocalDrives from the
  // logical-drive mask, starts TimerMapping and creates the USB watcher.
  void Start();
  // At the program's end: stops both timers and frees the USB watcher.
  void Stop();

 private:
  void OnUsbArrival(const std::wstring& friendlyName);
  void OnUsbTimer();
  void OnMappingTimer();

  MainProgram& program_;
  Win32Registry machine_{HKEY_LOCAL_MACHINE};
  std::unique_ptr<UsbWatcher> usb_;
  std::wstring usbName_;
  std::vector<std::wstring> localDrives_;
  HWND window_ = nullptr;
};

}  // namespace mv
