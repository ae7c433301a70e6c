// device_event: plays the part of the system's devices for the end-to-end
// tests of the USB and drive-letter triggers.
//
//   device_event usb-arrival NAME [--timeout-ms N]
//       waits (default 10000 ms) for the running program's message-only USB
//       watcher window and sends it WM_DEVICECHANGE with DBT_DEVICEARRIVAL
//       and a device-interface broadcast whose name is NAME
//   device_event usb-watchers             prints how many USB watcher windows exist
//   device_event define-drive X: FOLDER   defines the drive letter X: for FOLDER
//   device_event remove-drive X: FOLDER   removes that definition again
//   device_event drives                   prints the present letters ("C:D:")
// Exit codes: 0 done, 1 no watcher window in time, 2 the system call failed,
// 4 wrong arguments.

#include <windows.h>
#include <dbt.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "tests/support/usb_broadcast_win.h"

namespace {

constexpr wchar_t kUsbWatcherClass[] = L"MirrovanticaUsbWatcher";

enum ExitCode { kDone = 0, kNoWindow = 1, kCallFailed = 2, kBadArguments = 4 };

HWND WaitForUsbWatcher(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (HWND window = FindWindowExW(HWND_MESSAGE, nullptr, kUsbWatcherClass, nullptr)) return window;
    if (std::chrono::steady_clock::now() >= deadline) return nullptr;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

int SendUsbArrival(const std::wstring& name, std::chrono::milliseconds timeout) {
  const HWND window = WaitForUsbWatcher(timeout);
  if (!window) return kNoWindow;
  std::vector<std::byte> broadcast = mv::test::UsbBroadcast(name);
  DWORD_PTR result = 0;
  const LRESULT sent = SendMessageTimeoutW(window, WM_DEVICECHANGE, DBT_DEVICEARRIVAL,
                                           reinterpret_cast<LPARAM>(broadcast.data()), SMTO_NORMAL, 30000, &result);
  return sent ? kDone : kCallFailed;
}

int PrintUsbWatchers() {
  int count = 0;
  for (HWND window = nullptr; (window = FindWindowExW(HWND_MESSAGE, window, kUsbWatcherClass, nullptr));) ++count;
  std::printf("%d\n", count);
  return kDone;
}

int PrintDrives() {
  const DWORD mask = GetLogicalDrives();
  for (int bit = 0; bit < 26; ++bit)
    if (mask & (1u << bit)) std::printf("%c:", 'A' + bit);
  std::printf("\n");
  return kDone;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::wstring command = argc > 1 ? argv[1] : L"";
  if (command == L"usb-arrival" && (argc == 3 || (argc == 5 && std::wstring(argv[3]) == L"--timeout-ms")))
    return SendUsbArrival(argv[2], std::chrono::milliseconds(argc == 5 ? _wtoi(argv[4]) : 10000));
  if (command == L"define-drive" && argc == 4) return DefineDosDeviceW(0, argv[2], argv[3]) ? kDone : kCallFailed;
  if (command == L"remove-drive" && argc == 4)
    return DefineDosDeviceW(DDD_REMOVE_DEFINITION | DDD_EXACT_MATCH_ON_REMOVE, argv[2], argv[3]) ? kDone : kCallFailed;
  if (command == L"usb-watchers" && argc == 2) return PrintUsbWatchers();
  if (command == L"drives" && argc == 2) return PrintDrives();
  return kBadArguments;
}
