#include "common/program_options.h"

#include <algorithm>

#include "common/path_text.h"
#include "common/reg_values.h"

namespace mv {
namespace {

constexpr wchar_t kLastUpdateCheck[] = L"LastUpdateCheck";
constexpr double kUpdateCheckRevivalDays = 90.0;

// The Boolean options with their value names, in declared order.
struct BoolOption {
  const wchar_t* name;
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

struct IntOption {
  const wchar_t* name;
  std::int32_t TProgramOptions::*field;
  bool saved;  // ShowReport is read only
};
constexpr IntOption kIntOptions[] = {
    {L"Priority", &TProgramOptions::Priority, true},
    {L"BufferSize", &TProgramOptions::Buffersize, true},
    {L"TimeDifference", &TProgramOptions::TimeDifference, true},
    {L"VerificationMethod", &TProgramOptions::VerificationMethod, true},
    {L"ShowReport", &TProgramOptions::ShowReport, false},
    {L"ReportsCount", &TProgramOptions::ReportsCount, true},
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
  options.UpdatesDir = WithTrailingBackslash(appDataDir);
  return options;
}

TProgramOptions LoadProgOptions(Registry& reg, Clock& clock, const std::wstring& appDataDir) {
  reg.CreateKey(kProgramKey);
  const RegValues values(reg, kProgramKey);
  TProgramOptions options = DefaultProgramOptions(appDataDir);
  for (const BoolOption& o : kBoolOptions) options.*o.field = values.BoolOr(o.name, options.*o.field);
  for (const IntOption& o : kIntOptions) options.*o.field = values.IntOr(o.name, options.*o.field);
  options.ReportsCount = UpgradeLegacyReportsCount(options.ReportsCount);
  options.ReportsDir = values.TextOr(kReportsDir, options.ReportsDir);
  options.UpdatesDir = WithTrailingBackslash(values.TextOr(kUpdatesDir, options.UpdatesDir));
  if (!options.NotifyUpdates) options.NotifyUpdates = UpdateCheckRevived(values, clock);
  return options;
}

bool SaveProgOptions(Registry& reg, const TProgramOptions& options) {
  const RegValues values(reg, kProgramKey);
  bool ok = true;
  for (const BoolOption& o : kBoolOptions) ok = values.SetBool(o.name, options.*o.field) && ok;
  for (const IntOption& o : kIntOptions)
    if (o.saved) ok = values.SetInt(o.name, options.*o.field) && ok;
  ok = values.SetText(kReportsDir, options.ReportsDir) && ok;
  ok = values.SetText(kUpdatesDir, WithTrailingBackslash(options.UpdatesDir)) && ok;
  return ok;
}

std::optional<int> ListIndexOf(std::span<const std::int32_t> list, std::int32_t stored) {
  const auto it = std::find(list.begin(), list.end(), stored);
  if (it == list.end()) return std::nullopt;
  return static_cast<int>(it - list.begin());
}

std::optional<std::int32_t> StoredValueAt(std::span<const std::int32_t> list, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return std::nullopt;
  return list[static_cast<std::size_t>(index)];
}

std::int32_t UpgradeLegacyReportsCount(std::int32_t stored) {
  static constexpr std::int32_t kLegacy[] = {100, 200, 500, 1000, 2000, 5000};
  return stored >= 1 && stored <= 6 ? kLegacy[stored - 1] : stored;
}

}  // namespace mv
