/*
 * Builds the run summary. SummaryTitleLines lays out the framed title, the job, the times, both
 * folders' counts and the data volume. SummaryFileLines turns the report list into one labelled
 * line per file. ComposeSummary joins the title lines, the lines already recorded in MailReport
 * and, when asked, the file lines.
 */
#include "app/report/report_summary.h"

#include "app/report/report_file.h"
#include "common/date_format.h"

namespace mv {
namespace {

// The star rows have this many stars, and the framed blank row is one star, 43 blanks and one
// star; kTitle is also 45 characters, so the frame lines up.
constexpr std::size_t kFrameWidth = 45;
constexpr wchar_t kTitle[] = L"*   KORVEX SOFTWARE - MIRROVANTICA REPORT   *";

// Adds eight lines per folder: its name, an empty line, four counts and two empty lines.
void AppendFolderCounts(std::vector<std::wstring>& lines, const std::wstring& folder, double files, double deleted,
                        double planned, double succeeded, const LangStrings& strings) {
  lines.push_back(folder);
  lines.emplace_back();
  lines.push_back(strings.Str(Msg::ComparedFiles) + L" " + WholeNumberText(files));
  lines.push_back(strings.Str(Msg::DeletedFiles) + L" " + WholeNumberText(deleted));
  lines.push_back(strings.Str(Msg::FilesToUpdate) + L" " + WholeNumberText(planned));
  lines.push_back(strings.Str(Msg::UpdatedSuccessfully) + L" " + WholeNumberText(succeeded));
  lines.emplace_back();
  lines.emplace_back();
}

// The label is joined to the path directly, with no blank between them.
std::wstring FileLine(const ReportEntry& entry, const LangStrings& strings) {
  switch (entry.kind) {
    case ReportEntryKind::Deletion: return strings.Str(Msg::DeletedLabel) + entry.path;
    case ReportEntryKind::NewFile: return strings.Str(Msg::NewLabel) + entry.path;
    case ReportEntryKind::UpdatedFile: break;
  }
  // UpdatedFile, and any value outside the three kinds, gets the updated label.
  return strings.Str(Msg::UpdatedLabel) + entry.path;
}

}  // namespace

std::vector<std::wstring> SummaryTitleLines(const RunReportFacts& facts, const LangStrings& strings,
                                            NumberFormat& numbers) {
  const std::wstring stars(kFrameWidth, L'*');
  const std::wstring framed = L"*" + std::wstring(kFrameWidth - 2, L' ') + L"*";
  const std::wstring& pattern = strings.Str(Msg::DateTimePattern);
  // The 7 frame lines, the 5 lines for job and times, 8 lines per folder and the 3 data-volume
  // lines add up to the 31 of kSummaryTitleLineCount.
  std::vector<std::wstring> lines{stars, framed, kTitle, framed, stars, L"", L""};
  lines.push_back(strings.Str(Msg::JobLabel) + facts.jobName);
  lines.push_back(strings.Str(Msg::Started) + L" " + FormatDateTime(pattern, facts.startTime));
  lines.push_back(strings.Str(Msg::Finished) + L" " + FormatDateTime(pattern, facts.endTime));
  lines.emplace_back();
  lines.emplace_back();
  const RunCounters& c = facts.counters;
  AppendFolderCounts(lines, facts.folder1, c.Dir1Files, c.Dir1DelFiles, c.Dir1SyncFiles, c.Dir1SucceededFiles,
                     strings);
  AppendFolderCounts(lines, facts.folder2, c.Dir2Files, c.Dir2DelFiles, c.Dir2SyncFiles, c.Dir2SucceededFiles,
                     strings);
  lines.push_back(strings.Str(Msg::DataCopied) + L" " + DataVolumeText(facts.transferredBytes, strings, numbers));
  lines.emplace_back();
  lines.emplace_back();
  return lines;
}

std::vector<std::wstring> SummaryFileLines(const std::deque<std::wstring>& reportList, const LangStrings& strings) {
  // The entries come latest first; walking them backwards below puts the lines earliest first.
  const std::vector<ReportEntry> latestFirst = ReportEntriesLatestFirst(reportList);
  std::vector<std::wstring> lines;
  lines.reserve(latestFirst.size());
  for (auto it = latestFirst.rbegin(); it != latestFirst.rend(); ++it) lines.push_back(FileLine(*it, strings));
  return lines;
}

std::vector<std::wstring> ComposeSummary(const RunReportFacts& facts, const RunRecord& record, SummaryDetail detail,
                                         const LangStrings& strings, NumberFormat& numbers) {
  std::vector<std::wstring> lines = SummaryTitleLines(facts, strings, numbers);
  // The title lines go before the lines recorded during the run, which MailReport holds until it
  // is replaced by this result.
  lines.insert(lines.end(), record.MailReport.begin(), record.MailReport.end());
  if (detail == SummaryDetail::WithFileLines) {
    // Two empty lines separate the recorded warnings from the file lines, but only when the run
    // had warnings.
    if (record.WarningsEx) lines.insert(lines.end(), 2, std::wstring());
    const std::vector<std::wstring> fileLines = SummaryFileLines(record.ErrorFiles, strings);
    lines.insert(lines.end(), fileLines.begin(), fileLines.end());
  }
  return lines;
}

}  // namespace mv
