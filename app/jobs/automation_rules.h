#pragma once
// The rules of the job editor's automation page that need no window: when a
// clock-time field is valid, which fields refuse a save, and which of the
// page's five panels is open after a job was loaded.

#include <string_view>
#include <vector>

#include "app/jobs/job_definition.h"

namespace mv {

// The folding panels of the automation page; the number is the stored
// "LastAutomatisationTab".
enum class AutomationPanel : int { Time = 0, Changes = 1, System = 2, Limit = 3, Condition = 4 };
inline constexpr int kAutomationPanelCount = 5;

enum class ClockTimeField { TimeOfDay, WindowStart, WindowEnd };

// A clock-time field holds "hh:mm" and shows a digit not yet typed as "_"
// (a text set from elsewhere may carry a blank instead). It is valid when it
// has no blank of either kind, its hours are at most 23 and its minutes below 60.
bool IsValidClockTimeField(std::wstring_view text);

// The fields that refuse a save. The time of day, the window start and the
// window end are checked in that order and the first invalid one is returned
// alone; when all three are valid but the window starts when it ends
// (whether or not the window is switched on), both window fields are.
// Empty when the save may go on.
std::vector<ClockTimeField> RefusedClockTimeFields(std::wstring_view timeOfDay, std::wstring_view windowStart,
                                                   std::wstring_view windowEnd);

// The panel open after `job` was loaded: the system panel when neither the
// time of day nor the interval starts the job but a system event does
// (Windows start, log-off, a drive letter or a USB device); then the stored
// panel, when there is one within 0..4; otherwise the time panel, which is
// also what a new job gets.
AutomationPanel PanelOpenedAtLoad(const JobDefinition& job);

}  // namespace mv
