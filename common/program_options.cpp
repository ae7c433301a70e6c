/*
 * Program options are loaded from and saved to the registry values under kProgramKey through
 * RegValues. The Boolean and integer options are driven by tables that pair each value name with a
 * member of TProgramOptions. Loading starts from DefaultProgramOptions, and each default is the
 * fallback for a missing value. Loading then adjusts the results: it upgrades the legacy report
 * count, clamps the copy workers and normalises the updates folder. It can also switch the update
 * notification back on.
 */
#include "common/program_options.h"

#include <algorithm>
#include <type_traits>

#include "common/path_text.h"
#include "common/reg_values.h"

namespace mv {
namespace {

constexpr wchar_t kLastUpdateCheck[] = L"LastUpdateCheck";
constexpr double kUpdateCheckRevivalDays = 90.0;

// The Boolean options with their value names, in declared order.
struct BoolOption {
  const wchar_t* name;
  // A pointer to a member, so a single loop can read or write every flag of any TProgramOptions
  // object.
  bool TProgramOptions::*field;
};
constexpr BoolOption kBoolOptions[] = {
    {L"Minimized", &TProgramOptions::StartMinimized},
    {L"Autostart", &TProgramOptions::Autostart},
    {L"AnimatedIcon", &TProgramOptions::AnimatedIcon},
    {L"PreventErrors", &TProgramOptions::PreventErrors},
    {L"Verification", &TProgramOptions::Verification},
    {L"Logfile", &TProgramOptions::Logfile},
    {L"DetailedReport", &TProgramOptions::DetailedReport},
    {L"SaveReports", &TProgramOptions::SaveReports},
    {L"UpdNotify", &TProgramOptions::NotifyUpdates},
    {L"SaveUpdates", &TProgramOptions::SaveUpdates},
    {L"FollowLinks", &TProgramOptions::FollowLinks},
    {L"IgnoreSummerWinter", &TProgramOptions::IgnoreSummerWinter},
    {L"VSSEnabled", &TProgramOptions::VSSEnabled},
    {L"HideHeader", &TProgramOptions::HideHeader},
};

// The integer options with their value names, in declared order. Options held
// as enums go through their stored codes.
struct IntOption {
  const wchar_t* name;
  // Converts the option's field to the integer that is stored in the registry.
  std::int32_t (*stored)(const TProgramOptions&);
  // Sets the option's field from the stored integer.
  void (*setFromStored)(TProgramOptions&, std::int32_t);
  bool saved;  // ShowReport and CopyWorkers are read only
};

template <class Field>
constexpr std::int32_t StoredOf(Field value) {
  // Enum fields go through StoredCodeOf; plain integers are passed through unchanged.
  if constexpr (std::is_enum_v<Field>) return StoredCodeOf(value);
  else return value;
}

template <class Field>
constexpr Field FromStored(std::int32_t stored) {
  if constexpr (std::is_enum_v<Field>) return CodeFromStored<Field>(stored);
  else return stored;
}

// The lambdas capture nothing, so they convert to the plain function pointers of IntOption. Value
// is the member's own type, which lets FromStored build the right enum or integer.
template <auto Field>
constexpr IntOption MakeIntOption(const wchar_t* name, bool saved) {
  using Value = std::remove_cvref_t<decltype(TProgramOptions{}.*Field)>;
  return {name, [](const TProgramOptions& o) { return StoredOf(o.*Field); },
          [](TProgramOptions& o, std::int32_t stored) { o.*Field = FromStored<Value>(stored); }, saved};
}

constexpr IntOption kIntOptions[] = {
    MakeIntOption<&TProgramOptions::Priority>(L"Priority", true),
    MakeIntOption<&TProgramOptions::Buffersize>(L"BufferSize", true),
    MakeIntOption<&TProgramOptions::TimeDifference>(L"TimeDifference", true),
    MakeIntOption<&TProgramOptions::VerificationMethod>(L"VerificationMethod", true),
    MakeIntOption<&TProgramOptions::ShowReport>(L"ShowReport", false),
    MakeIntOption<&TProgramOptions::ReportsCount>(L"ReportsCount", true),
    MakeIntOption<&TProgramOptions::CopyWorkers>(L"CopyWorkers", false),
};

constexpr wchar_t kReportsDir[] = L"ReportsDir";
constexpr wchar_t kUpdatesDir[] = L"UpdatesDir";

// An update check that the user switched off comes back on after 90 days.
bool UpdateCheckRevived(const RegValues& values, Clock& clock) {
  if (!values.Exists(kLastUpdateCheck)) {
    values.SetDate(kLastUpdateCheck, clock.Now());
    return false;
  }
  const std::optional<double> last = values.Date(kLastUpdateCheck);
  return last && clock.Now() - *last > kUpdateCheckRevivalDays;
}

}  // namespace

TProgramOptions DefaultProgramOptions(const std::wstring& appDataDir) {
  TProgramOptions options;
  options.ReportsDir = appDataDir;
  // Only UpdatesDir gets a trailing backslash; ReportsDir keeps the given text as it is.
  options.UpdatesDir = WithTrailingBackslash(appDataDir);
  return options;
}

TProgramOptions LoadProgOptions(Registry& reg, Clock& clock, const std::wstring& appDataDir) {
  // The key is created first, so that RegValues reads from a key that exists on a first run, and
  // the defaults are used for every value.
  reg.CreateKey(kProgramKey);
  const RegValues values(reg, kProgramKey);
  TProgramOptions options = DefaultProgramOptions(appDataDir);
  for (const BoolOption& o : kBoolOptions) options.*o.field = values.BoolOr(o.name, options.*o.field);
  // The fallback is the default's stored code, so a missing value leaves the default unchanged.
  for (const IntOption& o : kIntOptions) o.setFromStored(options, values.IntOr(o.name, o.stored(options)));
  // Applied after reading, so an old setting of 1 to 6 is read as a report count.
  options.ReportsCount = UpgradeLegacyReportsCount(options.ReportsCount);
  options.CopyWorkers = std::clamp(options.CopyWorkers, kMinCopyWorkers, kMaxCopyWorkers);
  options.ReportsDir = values.TextOr(kReportsDir, options.ReportsDir);
  // The trailing backslash is added to the stored text as well as to the default.
  options.UpdatesDir = WithTrailingBackslash(values.TextOr(kUpdatesDir, options.UpdatesDir));
  // Only a disabled notification can be revived; when it is enabled, the last-check date is not
  // touched.
  if (!options.NotifyUpdates) options.NotifyUpdates = UpdateCheckRevived(values, clock);
  return options;
}

bool SaveProgOptions(Registry& reg, const TProgramOptions& options) {
  const RegValues values(reg, kProgramKey);
  bool ok = true;
  // The write comes before "&& ok", so one failed write does not skip the writes after it; the
  // result is false if any write fails.
  for (const BoolOption& o : kBoolOptions) ok = values.SetBool(o.name, options.*o.field) && ok;
  for (const IntOption& o : kIntOptions)
    if (o.saved) ok = values.SetInt(o.name, o.stored(options)) && ok;
  ok = values.SetText(kReportsDir, options.ReportsDir) && ok;
  ok = values.SetText(kUpdatesDir, WithTrailingBackslash(options.UpdatesDir)) && ok;
  return ok;
}

// Returns the position of the first entry equal to the stored value, or nothing when the value is
// absent.
std::optional<int> ListIndexOf(std::span<const std::int32_t> list, std::int32_t stored) {
  const auto it = std::find(list.begin(), list.end(), stored);
  if (it == list.end()) return std::nullopt;
  return static_cast<int>(it - list.begin());
}

std::optional<std::int32_t> StoredValueAt(std::span<const std::int32_t> list, int index) {
  // A negative index or one past the end gives nothing instead of reading outside the list.
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return std::nullopt;
  return list[static_cast<std::size_t>(index)];
}

std::int32_t UpgradeLegacyReportsCount(std::int32_t stored) {
  static constexpr std::int32_t kLegacy[] = {100, 200, 500, 1000, 2000, 5000};
  // Stored values 1 to 6 are treated as old list positions and mapped to counts, so 3 becomes 500.
  // Any other value, such as 7 or 100, is returned unchanged.
  return stored >= 1 && stored <= 6 ? kLegacy[stored - 1] : stored;
}

}  // namespace mv
