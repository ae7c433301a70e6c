#pragma once
// When the report viewer opens after a run, and when a failure to save or show
// the report is told to the user.

#include <cstdint>
#include <optional>

namespace mv {

// The report display setting: 0 always, 1 after warnings or a cancel,
// 2 after a cancel, 3 (or any other value) never.
enum class ReportDisplay : std::int32_t { Always = 0, OnWarnings = 1, OnCancel = 2, Never = 3 };

// The job's "ShowReport" when it has one, else the program option.
std::int32_t ReportDisplaySetting(std::optional<std::uint32_t> jobShowReport, std::int32_t programShowReport);

// Whether the viewer opens for a run with this outcome. A cancelled run has
// recorded its cancel message, so it counts as having warnings.
bool ShouldShowReport(std::int32_t setting, bool warningsEx, bool cancelled);

// A failure to write report.txt or to start the viewer is shown when the
// viewer was to open, or when errors are not suppressed ("PreventErrors" off).
bool ShouldTellReportFailure(bool viewerWanted, bool preventErrors);

}  // namespace mv
