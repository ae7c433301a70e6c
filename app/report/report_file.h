#pragma once
// The report file a run leaves behind, read by the report viewer. Layout:
//   18 header lines (ReportHeaderLines)
//   the report entries, latest first:
//     copy:     target path / source time stamp / target's previous time stamp or "-"
//     deletion: "DEL:" + path / the deleted file's time stamp
//   "---"
//   the recorded warning lines in the order they were recorded
// During the run the report list holds everything from the entries on; it
// starts as the single line "---".

#include <deque>
#include <string>
#include <vector>

#include "app/report/report_facts.h"
#include "common/language.h"
#include "common/number_format.h"

namespace mv {

inline constexpr wchar_t kReportSeparator[] = L"---";
inline constexpr wchar_t kDeletionMark[] = L"DEL:";
inline constexpr wchar_t kNoPreviousStamp[] = L"-";
inline constexpr std::size_t kReportHeaderLineCount = 18;

// Report entries go to the top of the report list, so the latest comes first.
// `previousStamp` is the target's time stamp before the copy, or "-" when the
// target did not exist.
void InsertCopyEntry(std::deque<std::wstring>& reportList, const std::wstring& targetPath,
                     const std::wstring& sourceStamp, const std::wstring& previousStamp);
void InsertDeletionEntry(std::deque<std::wstring>& reportList, const std::wstring& path,
                         const std::wstring& stamp);

enum class ReportEntryKind { Deletion, NewFile, UpdatedFile };

struct ReportEntry {
  ReportEntryKind kind = ReportEntryKind::NewFile;
  std::wstring path;  // for a deletion without its "DEL:" mark
  std::wstring stamp;          // the source's time stamp; for a deletion the deleted file's
  std::wstring previousStamp;  // the target's previous time stamp, "-" for a new file; empty for a deletion
  bool operator==(const ReportEntry&) const = default;
};

// The entries at the top of a report list, latest first. The walk stops at
// "---" and at an entry that would run into it or past the end of the list.
std::vector<ReportEntry> ReportEntriesLatestFirst(const std::deque<std::wstring>& reportList);

// "[vM.m]" with single digits, as readers take the version from the 3rd and
// 5th characters. A number above 9 is written as 9. The tag is never below
// 5.2, because readers expect the data-volume line only from 5.2 on and this
// layout always has it.
std::wstring ReportVersionTag(ProgramVersion version);

// The transferred data volume with two decimals and thousands separators:
// in GB (Str257) when it exceeds 1000 MB, else in MB (Str256), e.g. "12,50 MB".
std::wstring DataVolumeText(std::uint64_t transferredBytes, const LangStrings& strings, NumberFormat& numbers);

// The 18 header lines, line 1 first. Times use the date-time pattern Str47.
std::vector<std::wstring> ReportHeaderLines(const RunReportFacts& facts, ProgramVersion version,
                                            const LangStrings& strings, NumberFormat& numbers);

// "<job> yyyy-mm-dd hh-nn.srf" for the run's start time, e.g. "Daily 2026-12-12 15-34.srf";
// the job name is cleaned as JobFileStem does.
std::wstring StoredReportFileName(const std::wstring& jobName, double startTime);

}  // namespace mv
