/*
 * Writes one log line per call: a local time stamp and the text are joined, converted to UTF-8 and
 * appended to the file, which is opened and closed again for each line.
 */
#include "shadowhost/host_log_win.h"

#include <windows.h>

#include <cstdio>
#include <string>

#include "common/handles_win.h"

namespace mv {
namespace {

std::wstring TimeStamp() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  wchar_t text[32];
  // Zero-padded year-month-day hours:minutes:seconds with a trailing space, so the logged text
  // follows it directly.
  std::swprintf(text, std::size(text), L"%04u-%02u-%02u %02u:%02u:%02u ", now.wYear, now.wMonth, now.wDay,
                now.wHour, now.wMinute, now.wSecond);
  return text;
}

std::string ToUtf8(const std::wstring& text) {
  if (text.empty()) return {};
  // The first call only measures the UTF-8 length, and the second fills a string of exactly that
  // size; empty text returns early, since a zero length is not converted.
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                       nullptr, nullptr);
  std::string utf8(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size, nullptr, nullptr);
  return utf8;
}

}  // namespace

void FileHostLog::Line(const std::wstring& text) {
  if (path_.empty()) return;
  // OPEN_ALWAYS creates the file on first use, and append access puts every write at its end; the
  // sharing flags let others read or write it meanwhile.
  const UniqueFileHandle file(CreateFileW(path_.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                          nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return;
  const std::string line = ToUtf8(TimeStamp() + text + L"\r\n");
  DWORD written = 0;
  WriteFile(file.Get(), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

}  // namespace mv
