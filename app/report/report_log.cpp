#include "app/report/report_log.h"

#include "common/date_format.h"

namespace mv {
namespace {

constexpr std::size_t kEntryRuleWidth = 73;
constexpr double kMsPerMinute = 60000.0;

}  // namespace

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
  return {strings.Str(4) + FormatDateTime(dateTimePattern, startTime), strings.Str(20) + jobName,
          strings.Str(7) + strings.Str(21)};
}

std::vector<std::wstring> LogEndEntry(const RunReportFacts& facts, double now, const std::wstring& dateTimePattern,
                                      const LangStrings& strings, NumberFormat& numbers) {
  std::vector<std::wstring> lines{strings.Str(40) + FormatDateTime(dateTimePattern, now)};
  if (facts.cancelled) {
    lines.push_back(strings.Str(41) + strings.Str(42));
  } else {
    lines.push_back(strings.Str(41) + strings.Str(43));
    lines.push_back(strings.Str(44));
    lines.push_back(strings.Str(45) + numbers.Grouped(static_cast<double>(facts.copyCount), 0));
    const double minutes = static_cast<double>(facts.DurationMs()) / kMsPerMinute;
    lines.push_back(strings.Str(46) + numbers.Grouped(minutes, 2) + strings.Str(18));
  }
  lines.emplace_back(kEntryRuleWidth, L'-');
  return lines;
}

}  // namespace mv
