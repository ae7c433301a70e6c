/*
 * Scans the stored jobs for usable hotkey combinations. It also maps a hotkey identifier reported
 * by Windows back to its job through each job's stored HotkeyID.
 */
#include "app/automation/hotkey_jobs.h"

#include "app/jobs/job_store.h"
#include "app/jobs/job_values.h"
#include "common/reg_values.h"

namespace mv {

std::wstring HotkeyAtomText(const JobName& job) { return L"SYNC_" + job.Text(); }

std::vector<JobHotkey> JobsWithHotkeys(Registry& reg) {
  std::vector<JobHotkey> hotkeys;
  for (JobName& job : ListJobs(reg)) {
    const RegValues v(reg, JobKeyPath(job));
    if (!v.BoolOr(jv::Hotkey, false)) continue;
    const std::optional<std::wstring> text = v.Text(jv::HotkeyCombi);
    if (!text) continue;
    if (const std::optional<HotkeyCombination> combination = ParseHotkeyText(*text))
      hotkeys.push_back({std::move(job), *combination});
  }
  return hotkeys;
}

std::optional<JobName> JobOfHotkeyId(Registry& reg, std::int64_t id) {
  for (JobName& job : ListJobs(reg)) {
    const std::optional<std::int32_t> stored = RegValues(reg, JobKeyPath(job)).Int(jv::HotkeyID);
    // The 32-bit stored value is compared after widening to the 64-bit id, so an id outside the
    // 32-bit range finds no job.
    if (stored && *stored >= 0 && *stored == id) return std::move(job);
  }
  return std::nullopt;
}

}  // namespace mv
