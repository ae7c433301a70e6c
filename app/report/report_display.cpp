/*
 * Decides from the job's or the program's setting whether the report viewer opens after a run, and
 * whether a report failure is told.
 */
#include "app/report/report_display.h"

namespace mv {

ReportDisplay ReportDisplaySetting(std::optional<std::uint32_t> jobShowReport, ReportDisplay programShowReport) {
  // A stored job value is reinterpreted as signed before CodeFromStored turns it into a setting.
  // Without a job value, the program option applies unchanged.
  return jobShowReport ? CodeFromStored<ReportDisplay>(static_cast<std::int32_t>(*jobShowReport)) : programShowReport;
}

bool ShouldShowReport(ReportDisplay setting, bool warningsEx, bool cancelled) {
  switch (setting) {
    case ReportDisplay::Always: return true;
    case ReportDisplay::OnWarnings: return warningsEx || cancelled;
    case ReportDisplay::OnCancel: return cancelled;
    case ReportDisplay::Never: break;
  }
  return false;
}

bool ShouldTellReportFailure(bool viewerWanted, bool preventErrors) { return viewerWanted || !preventErrors; }

}  // namespace mv
