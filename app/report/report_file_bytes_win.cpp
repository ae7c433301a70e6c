/*
 * Reads a stored report file into memory in one call, refusing a file it cannot open, size or read
 * in full.
 */
#include "app/report/report_file_bytes_win.h"

#include <windows.h>

#include "common/handles_win.h"

namespace mv {

std::optional<std::string> ReadReportFileBytes(const std::wstring& path) {
  // Sharing reading and writing lets the file open while other handles still have it open for
  // either.
  UniqueFileHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return std::nullopt;
  LARGE_INTEGER size{};
  // Sizes above 0x7FFFFFFF bytes are refused, so the size fits the single DWORD that ReadFile
  // takes.
  if (!GetFileSizeEx(file.Get(), &size) || size.QuadPart > 0x7FFFFFFF) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
  DWORD read = 0;
  // An empty file skips the read and returns an empty string, and a short read counts as a
  // failure.
  if (!bytes.empty() && (!ReadFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) ||
                         read != bytes.size())) {
    return std::nullopt;
  }
  return bytes;
}

}  // namespace mv
