/*
 * Fills error records from Windows error codes, with the system's message text for each code.
 */
#include "common/sync_error_win.h"

#include <windows.h>

namespace mv {

std::wstring SystemMessage(std::uint32_t code) {
  wchar_t* buffer = nullptr;
  const DWORD length =
      FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  // A code with no system message yields an empty text.
  std::wstring text = length ? std::wstring(buffer, length) : std::wstring();
  if (buffer) LocalFree(buffer);
  // For example, "Access is denied.\r\n" becomes "Access is denied".
  while (!text.empty() && (text.back() == L' ' || text.back() == L'\r' || text.back() == L'\n' || text.back() == L'.'))
    text.pop_back();
  return text;
}

void SetSyncErrorCode(const std::wstring& api, std::uint32_t code, TSyncError& err) {
  err.Api = api;
  err.Code = code;
  err.Msg = SystemMessage(code);
}

void SetSyncError(const std::wstring& api, TSyncError& err) {
  const DWORD code = GetLastError();
  SetSyncErrorCode(api, code, err);
}

}  // namespace mv
