/*
 * Checks the automation page's clock fields through ParseClockText and picks the panel shown after
 * a job is loaded; both functions only read their inputs.
 */
#include "app/jobs/automation_rules.h"

#include "common/clock_text.h"

namespace mv {

bool IsValidClockTimeField(std::wstring_view text) { return ParseClockText(text).has_value(); }

std::vector<ClockTimeField> RefusedClockTimeFields(std::wstring_view timeOfDay, std::wstring_view windowStart,
                                                   std::wstring_view windowEnd) {
  if (!IsValidClockTimeField(timeOfDay)) return {ClockTimeField::TimeOfDay};
  if (!IsValidClockTimeField(windowStart)) return {ClockTimeField::WindowStart};
  if (!IsValidClockTimeField(windowEnd)) return {ClockTimeField::WindowEnd};
  // Compares the texts as typed: once both parse, equal texts mean the window starts when it ends.
  if (windowStart == windowEnd) return {ClockTimeField::WindowStart, ClockTimeField::WindowEnd};
  return {};
}

AutomationPanel PanelOpenedAtLoad(const JobDefinition& job) {
  AutomationPanel panel = AutomationPanel::Time;
  const bool systemEvent = job.startEnabled || job.shutdownEnabled || job.mappingEnabled || job.usbEnabled;
  if (!job.timeEnabled && !job.intEnabled && systemEvent) panel = AutomationPanel::System;
  // A stored panel outranks the system choice above it; a value outside 0..4 is ignored instead of
  // being cast to a panel that does not exist.
  if (job.lastAutomatisationTab && *job.lastAutomatisationTab >= 0 &&
      *job.lastAutomatisationTab < kAutomationPanelCount) {
    panel = static_cast<AutomationPanel>(*job.lastAutomatisationTab);
  }
  return panel;
}

}  // namespace mv
