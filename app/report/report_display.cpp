#include "app/report/report_display.h"

namespace mv {

std::int32_t ReportDisplaySetting(std::optional<std::uint32_t> jobShowReport, std::int32_t programShowReport) {
  return jobShowReport ? static_cast<std::int32_t>(*jobShowReport) : programShowReport;
}

bool ShouldShowReport(std::int32_t setting, bool warningsEx, bool cancelled) {
  switch (static_cast<ReportDisplay>(setting)) {
    case ReportDisplay::Always: return true;
    case ReportDisplay::OnWarnings: return warningsEx || cancelled;
    case ReportDisplay::OnCancel: return cancelled;
    case ReportDisplay::Never: break;
  }
  return false;
}

bool ShouldTellReportFailure(bool viewerWanted, bool preventErrors) { return viewerWanted || !preventErrors; }

}  // namespace mv
