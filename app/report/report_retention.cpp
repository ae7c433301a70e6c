/*
 * Picks the reports to delete by giving each one a sortable key, sorting the keys so the oldest
 * come first, and cutting the path back out of the first keys beyond the allowed count.
 */
#include "app/report/report_retention.h"

#include <algorithm>

#include "common/text_fold.h"

namespace mv {
namespace {

// A uint32 holds at most ten decimal digits, so padding every stamp to ten keeps text order equal
// to number order.
constexpr std::size_t kStampDigits = 10;
constexpr std::size_t kPathStart = kStampDigits + 1;

}  // namespace

std::wstring ReportSortKey(const StoredReport& report) {
  std::wstring stamp = std::to_wstring(report.dosDateTime);
  stamp.insert(0, kStampDigits - stamp.size(), L'0');
  return stamp + L":" + report.path;
}

std::vector<std::wstring> ReportsToDelete(const std::vector<StoredReport>& reports, int reportsCount) {
  if (reportsCount <= 0 || reports.size() <= static_cast<std::size_t>(reportsCount)) return {};
  std::vector<std::wstring> keys;
  keys.reserve(reports.size());
  for (const StoredReport& report : reports) keys.push_back(ReportSortKey(report));
  std::sort(keys.begin(), keys.end(), [](const std::wstring& a, const std::wstring& b) { return RegistryNameLess(a, b); });
  std::vector<std::wstring> doomed;
  const std::size_t excess = reports.size() - static_cast<std::size_t>(reportsCount);
  // Five reports with a count of 3 give an excess of 2, so the paths of the two oldest keys are
  // returned.
  for (std::size_t i = 0; i < excess; ++i) doomed.push_back(keys[i].substr(kPathStart));
  return doomed;
}

}  // namespace mv
