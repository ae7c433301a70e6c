#pragma once
// When the report viewer opens after a run, and when a failure to save or show
// the report is told to the user.

#include <cstdint>
#include <optional>

#include "common/program_options.h"

namespace mv {

// The job's "ShowReport" when it has one, else the program option.
ReportDisplay ReportDisplaySetting(std::optional<std::uint32_t> jobShowReport, ReportDisplay programShowReport);

// Whether the viewer opens for a run with this outcome. A cancelled run has
// recorded its cancel message, so it counts as having warnings. A setting
// outside the named ones never opens it.
bool ShouldShowReport(ReportDisplay setting, bool warningsEx, bool cancelled);

// A failure to write report.txt or to start the viewer is shown when the
// viewer was to open, or when errors are not suppressed ("PreventErrors" off).
bool ShouldTellReportFailure(bool viewerWanted, bool preventErrors);

}  // namespace mv
