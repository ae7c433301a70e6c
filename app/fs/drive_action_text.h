#pragma once
// The "File" texts of the drive actions of a job and the volume root rule of
// the file-system query; pure text rules, shared by the action editor and the run.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mv {

// A mapping action's "File": drive letter, ": (", the remote path, ")".
std::wstring MappingFileText(wchar_t driveLetter, const std::wstring& remotePath);

struct DriveMappingTarget {
  std::wstring Drive;       // the first character of "File" and ":"
  std::wstring RemotePath;  // "File" from its fifth character up to, not including, its last; one trailing backslash removed
};

// The mapping a mapping action's "File" names; nothing for an empty text.
// A text too short to hold a path gives an empty path.
std::optional<DriveMappingTarget> ParseMappingFileText(const std::wstring& file);

// The drive name of a disconnection or safe-removal action's "File": its
// first character and ":"; empty for an empty text.
std::wstring DriveNameOfFileText(const std::wstring& file);

// "A:" ... "Z:" for the bits 0 ... 25 set in a logical-drives mask, in that order.
std::vector<std::wstring> DriveLettersOfMask(std::uint32_t logicalDrivesMask);

// The root a volume query is made for: for a path starting with two
// backslashes the text up to and including its fourth backslash (the whole
// path when it has fewer), else its first three characters (C:\).
std::wstring VolumeQueryRoot(const std::wstring& path);

}  // namespace mv
