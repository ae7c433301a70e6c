#pragma once
// The options page as values: what its check boxes, lists and fields show,
// how they follow the program options, how they are copied back, and what
// an apply must do beyond storing them.

#include <optional>
#include <string>

#include "common/program_options.h"

namespace mv {

// The page's controls, tab by tab; a list index of -1 means no selection.
struct OptionsPageControls {
  // Anwendung
  bool autostart = false;
  bool startMinimized = false;
  int priorityIndex = -1;
  bool animatedIcon = false;
  bool logfile = false;
  bool hideHeader = false;
  // Synchronisation
  bool preventErrors = false;
  int bufferSizeIndex = -1;
  std::wstring timeDifference;
  bool ignoreSummerWinter = false;
  bool followLinks = false;
  // Verifizierung
  bool verification = false;
  int verificationMethodIndex = -1;
  // Report
  bool detailedReport = false;
  bool saveReports = false;
  std::wstring reportsDir;
  int reportsCountIndex = -1;
  // Updates
  bool notifyUpdates = false;
  bool saveUpdates = false;
  std::wstring updatesDir;
  // Schattenkopien (VSS)
  bool vssEnabled = false;
  bool operator==(const OptionsPageControls&) const = default;
};

// The controls showing `options`. A list whose items do not hold the stored
// value keeps the index it has in `shown`.
OptionsPageControls ControlsShowing(const TProgramOptions& options, const OptionsPageControls& shown);

enum class OptionsCopy { Complete, TimeDifferenceNotANumber };

// Copies the controls into `options` in the order of the page's tabs; list
// indexes become stored values (a list without selection leaves its option
// as it is) and the update folder gets a trailing backslash. A time
// difference that is not a whole number stops the copy there: the options
// copied before it keep their new values, the rest their old ones.
OptionsCopy CopyControlsToOptions(const OptionsPageControls& controls, TProgramOptions& options);

// What an apply does before storing, decided against the options as they
// were: the registrar's argument when the autostart box changed, and the new
// priority when the priority list's index changed.
struct OptionsApplySteps {
  std::optional<std::wstring> registrarArgument;  // "/create" or "/delete"
  std::optional<ProcessPriority> newPriority;
  bool operator==(const OptionsApplySteps&) const = default;
};
OptionsApplySteps StepsOfApply(const OptionsPageControls& controls, const TProgramOptions& current);

// The autostart task registrar in the program folder.
inline constexpr wchar_t kAutostartRegistrarFile[] = L"Bootwarden.exe";

}  // namespace mv
