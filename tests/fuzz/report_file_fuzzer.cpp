// The report as its readers meet it: a report file (UTF-8, a version line
// first, then the 18 header lines) or the report list alone, which the
// summary walks at the end of a run. The input is either; anything may be in it.

#include <deque>

#include "app/report/report_file.h"
#include "app/report/report_summary.h"
#include "common/text_lines.h"
#include "tests/fuzz/fuzz_check.h"

using mv::fuzz::Check;
using mv::ReportEntry;
using mv::ReportEntryKind;

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr wchar_t kStamp[] = L"12.12.2026 15:34";
constexpr wchar_t kEarlierStamp[] = L"01.12.2026 10:00";

const mv::LangStrings& Labels() {
  static const mv::LangStrings strings = [] {
    mv::LangStrings s;
    s.Set(static_cast<int>(mv::Msg::DeletedLabel), L"Deleted: ");
    s.Set(static_cast<int>(mv::Msg::NewLabel), L"New: ");
    s.Set(static_cast<int>(mv::Msg::UpdatedLabel), L"Updated: ");
    return s;
  }();
  return strings;
}

std::deque<std::wstring> ReportListOf(const std::vector<std::wstring_view>& lines) {
  const bool isFile = !lines.empty() && lines.front().starts_with(L"[v");
  const std::size_t skip = isFile ? std::min(lines.size(), mv::kReportHeaderLineCount) : 0;
  return {lines.begin() + static_cast<std::ptrdiff_t>(skip), lines.end()};
}

std::wstring LabelOf(const ReportEntry& entry) {
  switch (entry.kind) {
    case ReportEntryKind::Deletion: return Labels().Str(mv::Msg::DeletedLabel);
    case ReportEntryKind::NewFile: return Labels().Str(mv::Msg::NewLabel);
    case ReportEntryKind::UpdatedFile: break;
  }
  return Labels().Str(mv::Msg::UpdatedLabel);
}

// Whatever the list holds: entries never reach past it, the walk never takes
// the separator for a path, and the summary has one line per entry, earliest first.
void CheckReading(const std::deque<std::wstring>& reportList) {
  const std::vector<ReportEntry> entries = mv::ReportEntriesLatestFirst(reportList);
  Check(entries.size() * 2 <= reportList.size(), "every entry takes two lines at least");
  std::size_t at = 0;
  for (const ReportEntry& entry : entries) {
    Check(reportList[at] != mv::kReportSeparator, "no entry starts at the separator");
    at += entry.kind == ReportEntryKind::Deletion ? 2 : 3;
    Check(at <= reportList.size(), "no entry runs past the list");
  }
  const std::vector<std::wstring> summary = mv::SummaryFileLines(reportList, Labels());
  Check(summary.size() == entries.size(), "the summary has one line per entry");
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const ReportEntry& entry = entries[entries.size() - 1 - i];
    Check(summary[i] == LabelOf(entry) + entry.path, "a summary line is the entry's label and path, earliest first");
  }
}

// The run's writers and the reader agree: entries inserted one after another
// read back latest first. The input's lines serve as paths, with the kind
// chosen by the line's length; a path holding "DEL:" (no file path does, a
// colon is not allowed in a file name) or standing for the separator is left out.
void CheckWrittenEntriesReadBack(const std::vector<std::wstring_view>& lines) {
  std::deque<std::wstring> reportList{mv::kReportSeparator, L"Warnung: \"C:\\a\" fehlt"};
  std::vector<ReportEntry> inserted;
  for (const std::wstring_view line : lines) {
    const std::wstring path(line);
    if (path.find(mv::kDeletionMark) != std::wstring::npos || path == mv::kReportSeparator) continue;
    constexpr ReportEntryKind kKinds[] = {ReportEntryKind::Deletion, ReportEntryKind::NewFile,
                                          ReportEntryKind::UpdatedFile};
    const ReportEntryKind kind = kKinds[path.size() % 3];
    switch (kind) {
      case ReportEntryKind::Deletion:
        mv::InsertDeletionEntry(reportList, path, kStamp);
        inserted.push_back({kind, path, kStamp, {}});
        break;
      case ReportEntryKind::NewFile:
        mv::InsertCopyEntry(reportList, path, kStamp, mv::kNoPreviousStamp);
        inserted.push_back({kind, path, kStamp, mv::kNoPreviousStamp});
        break;
      case ReportEntryKind::UpdatedFile:
        mv::InsertCopyEntry(reportList, path, kStamp, kEarlierStamp);
        inserted.push_back({kind, path, kStamp, kEarlierStamp});
        break;
    }
  }
  const std::vector<ReportEntry> read = mv::ReportEntriesLatestFirst(reportList);
  Check(std::equal(read.begin(), read.end(), inserted.rbegin(), inserted.rend()),
        "written entries read back latest first");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes = mv::fuzz::BytesOf(data, size);
  if (bytes.starts_with(kBom)) bytes.remove_prefix(kBom.size());
  const std::optional<std::wstring> text = mv::FromUtf8(bytes);
  if (!text) return 0;
  const std::vector<std::wstring_view> lines = mv::SplitTextLines(*text);
  CheckReading(ReportListOf(lines));
  CheckWrittenEntriesReadBack(lines);
  return 0;
}
