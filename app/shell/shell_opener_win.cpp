/*
 * Opens a file or starts a program through the shell's open verb, passing null when there are no
 * parameters.
 */
#include "app/shell/shell_opener_win.h"

#include <windows.h>
#include <shellapi.h>

namespace mv {

void ShellExecuteOpener::Open(const std::wstring& file, const std::wstring& parameters) {
  ShellExecuteW(nullptr, L"open", file.c_str(), parameters.empty() ? nullptr : parameters.c_str(), nullptr,
                SW_SHOWNORMAL);
}

}  // namespace mv
