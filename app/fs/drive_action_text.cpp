/*
 * Builds and parses the "File" texts of drive actions and turns a logical-drives bit mask into
 * drive names. It also picks the root a volume query is made for, for both local and UNC paths.
 */
#include "app/fs/drive_action_text.h"

#include "common/path_text.h"

namespace mv {

std::wstring MappingFileText(wchar_t driveLetter, const std::wstring& remotePath) {
  return std::wstring(1, driveLetter) + L": (" + remotePath + L")";
}

std::optional<DriveMappingTarget> ParseMappingFileText(const std::wstring& file) {
  if (file.empty()) return std::nullopt;
  constexpr std::size_t kPathStart = 4;  // after "X: ("
  DriveMappingTarget target{DriveNameOfFileText(file), L""};
  // At least one character must follow "X: (" before the closing character is dropped. "Z:
  // (\\srv\s)" gives "\\srv\s", while "Z: (" alone keeps an empty path.
  if (file.size() > kPathStart + 1) {
    target.RemotePath = WithoutTrailingBackslash(file.substr(kPathStart, file.size() - kPathStart - 1));
  }
  return target;
}

std::wstring DriveNameOfFileText(const std::wstring& file) {
  return file.empty() ? std::wstring() : std::wstring(1, file.front()) + L":";
}

std::vector<std::wstring> DriveLettersOfMask(std::uint32_t logicalDrivesMask) {
  std::vector<std::wstring> letters;
  for (int bit = 0; bit < 26; ++bit) {
    if (logicalDrivesMask & (std::uint32_t{1} << bit)) letters.push_back(std::wstring(1, static_cast<wchar_t>(L'A' + bit)) + L":");
  }
  return letters;
}

std::wstring VolumeQueryRoot(const std::wstring& path) {
  if (path.rfind(L"\\\\", 0) != 0) return path.substr(0, 3);
  std::size_t pos = 0;
  for (int found = 0; found < 4; ++found) {
    // Each search starts past the previous backslash: "\\srv\share\dir" has its fourth backslash
    // after "share", giving "\\srv\share\".
    pos = path.find(L'\\', found == 0 ? 0 : pos + 1);
    if (pos == std::wstring::npos) return path;
  }
  return path.substr(0, pos + 1);
}

}  // namespace mv
