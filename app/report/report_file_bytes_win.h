#pragma once
// Reading a stored report file whole, as the viewer does once at its start.

#include <optional>
#include <string>

namespace mv {

// The file's bytes; nothing when it cannot be opened (missing, locked by a
// writer that shares no reading) or read to its end.
std::optional<std::string> ReadReportFileBytes(const std::wstring& path);

}  // namespace mv
