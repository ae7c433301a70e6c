#pragma once
// Reads a report file back into the values the report viewer shows. Older
// layouts are read too: without a version line the file counts as "[v2.0]"
// and ends its header after the counters; up to version 51 it has no
// data-volume line. Reading stops at the first missing or malformed header
// line; what was read before it stays, and `complete` tells the difference.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/report/report_facts.h"
#include "app/report/report_file.h"

namespace mv {

inline constexpr wchar_t kOldestReportVersionTag[] = L"[v2.0]";

// The run's duration as the viewer shows it: whole minutes (not limited to
// 59) and the seconds of the last minute.
struct ReportDuration {
  long long minutes = 0;
  long long seconds = 0;
  bool operator==(const ReportDuration&) const = default;
};

struct ReadReport {
  std::wstring versionTag = kOldestReportVersionTag;
  std::wstring endTime;
  std::wstring folder1;
  std::wstring folder2;
  RunCounters counters;
  // Present only in files newer than "[v2.0]".
  std::optional<ReportDuration> duration;
  std::optional<std::wstring> startTime;
  std::optional<bool> dirUp;
  std::optional<bool> dirDown;
  std::optional<std::wstring> jobName;
  // Present only from version 52 on.
  std::optional<std::wstring> dataVolume;
  // In file order; an entry cut off by the separator or the end of the file is left out.
  std::vector<ReportEntry> entries;
  std::vector<std::wstring> warnings;
  // The quoted file paths of the warnings, in order: candidates for the exclude filter.
  std::vector<std::wstring> failedFiles;
  bool complete = false;
};

// The version number of a tag: its 3rd and 5th characters as two decimal
// digits ("[v5.2]" gives 52); nothing when they are not digits.
std::optional<int> ReportVersionNumber(std::wstring_view tag);

// The run's duration from its milliseconds: seconds = (T mod 60000) div 1000,
// minutes = (T - seconds * 1000) div 60000.
ReportDuration DurationOf(long long milliseconds);

// Files updated successfully as a share of those to update, in percent;
// nothing when there was nothing to update.
std::optional<double> SucceededPercent(double succeeded, double toUpdate);

// The quoted paths of one warning line: the texts between its 1st and 2nd and
// between its 3rd and 4th double quotes, each when it is not empty and does
// not end with "\" (a folder).
std::vector<std::wstring> FailedFilesOfWarning(std::wstring_view line);

ReadReport ReadReportText(std::wstring_view text);
// The file's bytes: UTF-16 (little or big endian) when a byte-order mark says
// so, else UTF-8 with or without its mark. Bytes that are not valid in their
// encoding give an incomplete, empty report.
ReadReport ReadReportBytes(std::string_view bytes);

}  // namespace mv
