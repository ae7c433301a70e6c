#pragma once
// Which stored reports (".srf" files in the reports folder) to delete so that
// only the newest ReportsCount remain.

#include <cstdint>
#include <string>
#include <vector>

namespace mv {

struct StoredReport {
  std::wstring path;              // full path
  std::uint32_t dosDateTime = 0;  // last modification, packed DOS form: date high word, time low word
};

// "dddddddddd:" + path: the DOS date-time as ten decimal digits, so the keys
// sort by modification time (two-second steps), then by path.
std::wstring ReportSortKey(const StoredReport& report);

// The paths of the oldest reports beyond the newest `reportsCount`, oldest
// first; nothing when no more than `reportsCount` are stored or the count is
// 0 or below (no limit).
std::vector<std::wstring> ReportsToDelete(const std::vector<StoredReport>& reports, int reportsCount);

}  // namespace mv
