/*
 * Composes the log's start and end entries from message texts and writes them through RunLog,
 * which touches the log file only when logging is on.
 */
#include "app/report/report_log.h"

#include "common/date_format.h"

namespace mv {
namespace {

constexpr std::size_t kEntryRuleWidth = 73;
constexpr double kMsPerMinute = 60000.0;

}  // namespace

// With logging off this reports success without opening, so WriteEntry goes on while its writes
// and its close are skipped.
bool RunLog::OpenLogInfo() { return logging_ == Logging::Off || file_.Open(); }

void RunLog::WriteLogInfo(const std::wstring& info) {
  if (logging_ == Logging::On) file_.Write(info);
}

void RunLog::CloseLogInfo() {
  if (logging_ == Logging::On) file_.Close();
}

void RunLog::WriteEntry(const std::vector<std::wstring>& lines) {
  if (!OpenLogInfo()) return;
  for (const std::wstring& line : lines) WriteLogInfo(line);
  CloseLogInfo();
}

std::vector<std::wstring> LogStartEntry(const std::wstring& jobName, double startTime,
                                        const std::wstring& dateTimePattern, const LangStrings& strings) {
  return {strings.Str(Msg::DateTimeLabel) + FormatDateTime(dateTimePattern, startTime),
          strings.Str(Msg::JobLabel) + jobName, strings.Str(Msg::StatusLabel) + strings.Str(Msg::SyncStarted)};
}

std::vector<std::wstring> LogEndEntry(const RunReportFacts& facts, double now, const std::wstring& dateTimePattern,
                                      const LangStrings& strings, NumberFormat& numbers) {
  std::vector<std::wstring> lines{strings.Str(Msg::FinishedLabel) + FormatDateTime(dateTimePattern, now)};
  // A cancelled run gets only its result line. A completed one adds the statistics heading, the
  // copy count without decimals and the duration.
  if (facts.cancelled) {
    lines.push_back(strings.Str(Msg::ResultLabel) + strings.Str(Msg::SyncCancelled));
  } else {
    lines.push_back(strings.Str(Msg::ResultLabel) + strings.Str(Msg::SyncCompleted));
    lines.push_back(strings.Str(Msg::Statistics));
    lines.push_back(strings.Str(Msg::CopyOperationsLabel) + numbers.Grouped(static_cast<double>(facts.copyCount), 0));
    // The duration is shown in minutes with two decimals; e.g. 90,000 ms are 1.5 minutes.
    const double minutes = static_cast<double>(facts.DurationMs()) / kMsPerMinute;
    lines.push_back(strings.Str(Msg::DurationLabel) + numbers.Grouped(minutes, 2) + strings.Str(Msg::MinutesUnit));
  }
  // Each entry ends with a rule of 73 hyphens.
  lines.emplace_back(kEntryRuleWidth, L'-');
  return lines;
}

}  // namespace mv
