/*
 * Maps the program options to the options page's controls and back. List controls are translated
 * through stored-value tables: ControlsShowing turns a stored value into an index, and
 * CopyControlsToOptions turns an index back into a stored value. StepsOfApply compares the
 * controls with the current options to derive the autostart registrar argument and the new
 * priority.
 */
#include "app/shell/options_page_values.h"

#include "common/digit_input.h"
#include "common/path_text.h"

namespace mv {
namespace {

// When the stored value is not in the list, the control keeps the index it already shows, for
// example -1 for no selection.
int IndexShowing(std::span<const std::int32_t> list, std::int32_t stored, int shown) {
  return ListIndexOf(list, stored).value_or(shown);
}

template <class Value>
void CopyListChoice(std::span<const std::int32_t> list, int index, Value& option) {
  // An index without a stored value, such as -1, leaves the option untouched. A found value is
  // cast from int32 to the option's own type.
  if (const std::optional<std::int32_t> stored = StoredValueAt(list, index)) option = static_cast<Value>(*stored);
}

}  // namespace

OptionsPageControls ControlsShowing(const TProgramOptions& options, const OptionsPageControls& shown) {
  OptionsPageControls c = shown;
  c.autostart = options.Autostart;
  c.startMinimized = options.StartMinimized;
  c.priorityIndex = IndexShowing(kPriorityList, static_cast<std::int32_t>(options.Priority), shown.priorityIndex);
  c.animatedIcon = options.AnimatedIcon;
  c.logfile = options.Logfile;
  c.hideHeader = options.HideHeader;
  c.preventErrors = options.PreventErrors;
  c.bufferSizeIndex = IndexShowing(kBufferSizeList, options.Buffersize, shown.bufferSizeIndex);
  // The time difference is shown as plain decimal text, for example -2 as "-2".
  c.timeDifference = std::to_wstring(options.TimeDifference);
  c.ignoreSummerWinter = options.IgnoreSummerWinter;
  c.followLinks = options.FollowLinks;
  c.verification = options.Verification;
  c.verificationMethodIndex = IndexShowing(
      kVerificationMethodList, static_cast<std::int32_t>(options.VerificationMethod), shown.verificationMethodIndex);
  c.detailedReport = options.DetailedReport;
  c.saveReports = options.SaveReports;
  c.reportsDir = options.ReportsDir;
  c.reportsCountIndex = IndexShowing(kReportsCountList, options.ReportsCount, shown.reportsCountIndex);
  c.notifyUpdates = options.NotifyUpdates;
  c.saveUpdates = options.SaveUpdates;
  c.updatesDir = options.UpdatesDir;
  c.vssEnabled = options.VSSEnabled;
  return c;
}

OptionsCopy CopyControlsToOptions(const OptionsPageControls& c, TProgramOptions& options) {
  options.Autostart = c.autostart;
  options.StartMinimized = c.startMinimized;
  CopyListChoice(kPriorityList, c.priorityIndex, options.Priority);
  options.AnimatedIcon = c.animatedIcon;
  options.Logfile = c.logfile;
  options.HideHeader = c.hideHeader;
  options.PreventErrors = c.preventErrors;
  CopyListChoice(kBufferSizeList, c.bufferSizeIndex, options.Buffersize);
  const std::optional<std::int32_t> timeDifference = ToInteger(c.timeDifference);
  if (!timeDifference) return OptionsCopy::TimeDifferenceNotANumber;
  options.TimeDifference = *timeDifference;
  options.IgnoreSummerWinter = c.ignoreSummerWinter;
  options.FollowLinks = c.followLinks;
  options.Verification = c.verification;
  CopyListChoice(kVerificationMethodList, c.verificationMethodIndex, options.VerificationMethod);
  options.DetailedReport = c.detailedReport;
  options.SaveReports = c.saveReports;
  options.ReportsDir = c.reportsDir;
  CopyListChoice(kReportsCountList, c.reportsCountIndex, options.ReportsCount);
  options.NotifyUpdates = c.notifyUpdates;
  options.SaveUpdates = c.saveUpdates;
  // Only the update folder gets a trailing backslash; the reports folder is copied exactly as
  // typed.
  options.UpdatesDir = WithTrailingBackslash(c.updatesDir);
  options.VSSEnabled = c.vssEnabled;
  return OptionsCopy::Complete;
}

OptionsApplySteps StepsOfApply(const OptionsPageControls& controls, const TProgramOptions& current) {
  OptionsApplySteps steps;
  // The registrar is needed only when the box differs from the current option: "/create" when it
  // was turned on, "/delete" when it was turned off.
  if (controls.autostart != current.Autostart) steps.registrarArgument = controls.autostart ? L"/create" : L"/delete";
  // Stored values are compared, not indexes. A list without a selection, or one showing the
  // current priority, therefore yields no new priority.
  const std::optional<std::int32_t> priority = StoredValueAt(kPriorityList, controls.priorityIndex);
  if (priority && *priority != static_cast<std::int32_t>(current.Priority)) {
    steps.newPriority = static_cast<ProcessPriority>(*priority);
  }
  return steps;
}

}  // namespace mv
