/*
 * Builds the report list and header of a run's report file and reads the list back. During a run,
 * the insert functions push each entry's lines to the front of the list, so
 * ReportEntriesLatestFirst can walk them from the top as three-line copy entries and two-line
 * deletion entries until the separator. ReportHeaderLines assembles the 18 header lines from the
 * run facts, with the version tag and data volume formatted by the helpers here.
 * StoredReportFileName names the kept copy.
 */
#include "app/report/report_file.h"

#include <algorithm>

#include "app/jobs/job_file_stem.h"
#include "common/date_format.h"

namespace mv {
namespace {

constexpr double kBytesPerMB = 1048576.0;
constexpr double kBytesPerGB = 1073741824.0;
// Up to this many megabytes the volume is given in MB; above it, in GB.
constexpr double kLargestVolumeInMB = 1000.0;

std::wstring FlagText(bool on) { return on ? L"-1" : L"0"; }

int SingleDigit(int number) { return std::clamp(number, 0, 9); }

bool IsDeletionLine(const std::wstring& line) { return line.find(kDeletionMark) != std::wstring::npos; }

std::wstring WithoutDeletionMarks(std::wstring line) {
  const std::wstring mark = kDeletionMark;
  // The search resumes at the erase position, because the text after it has shifted there; e.g.
  // "DEL:DEL:x" loses both marks and gives "x".
  for (std::size_t at = line.find(mark); at != std::wstring::npos; at = line.find(mark, at)) line.erase(at, mark.size());
  return line;
}

}  // namespace

void InsertCopyEntry(std::deque<std::wstring>& reportList, const std::wstring& targetPath,
                     const std::wstring& sourceStamp, const std::wstring& previousStamp) {
  // The three lines go in as one block at the front, so they keep their order (path, source stamp,
  // previous stamp) above any older entry.
  reportList.insert(reportList.begin(), {targetPath, sourceStamp, previousStamp});
}

void InsertDeletionEntry(std::deque<std::wstring>& reportList, const std::wstring& path,
                         const std::wstring& stamp) {
  reportList.insert(reportList.begin(), {kDeletionMark + path, stamp});
}

std::vector<ReportEntry> ReportEntriesLatestFirst(const std::deque<std::wstring>& reportList) {
  std::vector<ReportEntry> entries;
  std::size_t at = 0;
  // A line that carries the deletion mark anywhere starts a two-line entry; any other line starts
  // a three-line one.
  while (at < reportList.size() && reportList[at] != kReportSeparator) {
    const bool deletion = IsDeletionLine(reportList[at]);
    const std::size_t span = deletion ? 2 : 3;
    // An entry cut off by the end of the list ends the walk instead of reading past it.
    if (at + span > reportList.size()) break;
    const auto last = reportList.begin() + static_cast<std::ptrdiff_t>(at + span);
    // A separator inside an entry's span, after its first line, means the entry is incomplete, and
    // the walk stops rather than read the separator as a stamp.
    if (std::find(reportList.begin() + static_cast<std::ptrdiff_t>(at + 1), last, kReportSeparator) != last) break;
    if (deletion) {
      entries.push_back({ReportEntryKind::Deletion, WithoutDeletionMarks(reportList[at]), reportList[at + 1], {}});
    } else {
      // A copy whose previous stamp is exactly "-" is a new file; any other value marks an update.
      const bool isNew = reportList[at + 2] == kNoPreviousStamp;
      entries.push_back({isNew ? ReportEntryKind::NewFile : ReportEntryKind::UpdatedFile, reportList[at],
                         reportList[at + 1], reportList[at + 2]});
    }
    at += span;
  }
  return entries;
}

std::wstring ReportVersionTag(ProgramVersion version) {
  int major = SingleDigit(version.major);
  int minor = SingleDigit(version.minor);
  // Versions compare as two-digit numbers. For example, 4.9 gives 49, which is below 52, so the
  // tag becomes [v5.2]; 12.3 is clamped to 9.3, gives 93 and stays [v9.3].
  if (major * 10 + minor < 52) {
    major = 5;
    minor = 2;
  }
  return L"[v" + std::to_wstring(major) + L"." + std::to_wstring(minor) + L"]";
}

std::wstring DataVolumeText(std::uint64_t transferredBytes, const LangStrings& strings, NumberFormat& numbers) {
  const double megabytes = static_cast<double>(transferredBytes) / kBytesPerMB;
  // The test is strictly greater, so exactly 1000 MB still shows in MB. For example, 1,572,864,000
  // bytes are 1500 MB and are shown as about 1.46 GB.
  if (megabytes > kLargestVolumeInMB) {
    return numbers.Grouped(static_cast<double>(transferredBytes) / kBytesPerGB, 2) + L" " + strings.Str(Msg::Gigabytes);
  }
  return numbers.Grouped(megabytes, 2) + L" " + strings.Str(Msg::Megabytes);
}

std::vector<std::wstring> ReportHeaderLines(const RunReportFacts& facts, ProgramVersion version,
                                            const LangStrings& strings, NumberFormat& numbers) {
  const std::wstring& pattern = strings.Str(Msg::DateTimePattern);
  const RunCounters& c = facts.counters;
  // The counters go out with Folder 2 before Folder 1 for the totals, the files to sync and the
  // successful ones, but with Folder 1 first for the deletions; the reader expects this same
  // order.
  return {
      ReportVersionTag(version),
      FormatDateTime(pattern, facts.endTime),
      facts.folder1,
      facts.folder2,
      WholeNumberText(c.Dir2Files),
      WholeNumberText(c.Dir1Files),
      WholeNumberText(c.Dir2SyncFiles),
      WholeNumberText(c.Dir1SyncFiles),
      WholeNumberText(c.Dir2SucceededFiles),
      WholeNumberText(c.Dir1SucceededFiles),
      WholeNumberText(c.Dir1DelFiles),
      WholeNumberText(c.Dir2DelFiles),
      std::to_wstring(facts.DurationMs()),
      FormatDateTime(pattern, facts.startTime),
      FlagText(facts.dirUp),
      FlagText(facts.dirDown),
      facts.jobName,
      DataVolumeText(facts.transferredBytes, strings, numbers),
  };
}

std::wstring StoredReportFileName(const std::wstring& jobName, double startTime) {
  // The fixed pattern puts the start minute into the name, so runs of one job in different minutes
  // get different names.
  return JobFileStem(jobName) + FormatDateTime(L" yyyy-mm-dd hh-nn", startTime) + L".srf";
}

}  // namespace mv
