/*
 * Hands a path to the shell's "open" operation with no owner window.
 */
#include "app/report/ui/path_opener_win.h"

#include <windows.h>
#include <shellapi.h>

namespace mv {

void ShellPathOpener::OpenPath(const std::wstring& path) {
  ShellExecuteW(nullptr, L"open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace mv
