/*
 * Serves a fixed folder as the snapshot of any drive: Create waits out the delay while checking
 * whether it was abandoned, then returns the folder only if it is a directory.
 */
#include "shadowhost/folder_snapshot_win.h"

#include <windows.h>

namespace mv {

std::optional<std::wstring> FolderSnapshot::Create(const std::wstring&, const std::function<bool()>& abandoned,
                                                   std::wstring& error) {
  // Rounds up to whole 100 ms steps, so a 250 ms delay sleeps three times, for 300 ms.
  for (std::uint32_t waitedMs = 0; waitedMs < delayMs_; waitedMs += 100) {
    if (abandoned()) return std::nullopt;
    clock_.SleepMs(100);
  }
  if (abandoned()) return std::nullopt;
  const DWORD attributes = GetFileAttributesW(folder_.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    error = L"the folder \"" + folder_ + L"\" does not exist";
    return std::nullopt;
  }
  return folder_;
}

}  // namespace mv
