/*
 * Reads and writes a job's action list under its "Actions" key, with one numbered subkey per
 * action holding Time, Type, File, Params, From and Additional. WriteActions rebuilds the whole
 * key, so a later ReadActions sees the list in the order it was written.
 */
#include "app/jobs/job_actions.h"

#include <algorithm>

#include "common/reg_values.h"

namespace mv {

std::wstring ActionsKeyPath(const JobName& job) { return RegPath(JobKeyPath(job), L"Actions"); }

std::wstring ActionSubkeyName(std::size_t position) {
  std::wstring digits = std::to_wstring(position);
  // Pads a single digit with a zero: position 7 gives "07", and position 12 stays "12".
  return digits.size() < 2 ? L"0" + digits : digits;
}

std::vector<JobAction> ReadActions(Registry& reg, const JobName& job) {
  const std::wstring listPath = ActionsKeyPath(job);
  std::vector<JobAction> actions;
  for (const std::wstring& subkey : reg.SubkeyNames(listPath)) {
    const RegValues v(reg, RegPath(listPath, subkey));
    JobAction a;
    // Time and Type are cast without a check, so an unknown stored number survives a read followed
    // by a write.
    a.time = static_cast<ActionTime>(v.IntOr(L"Time", 0));
    a.kind = static_cast<ActionKind>(v.IntOr(L"Type", 0));
    a.file = v.TextOr(L"File");
    a.params = v.TextOr(L"Params");
    a.from = v.TextOr(L"From");
    a.additional = v.TextOr(L"Additional");
    actions.push_back(std::move(a));
  }
  return actions;
}

bool WriteActions(Registry& reg, const JobName& job, const std::vector<JobAction>& actions) {
  if (actions.size() > kMaxActions) return false;
  std::vector<JobAction> ordered = actions;
  std::stable_partition(ordered.begin(), ordered.end(),
                        [](const JobAction& a) { return a.time == ActionTime::Before; });
  const std::wstring listPath = ActionsKeyPath(job);
  // The old key is deleted before any write, so no subkeys from a longer earlier list remain.
  if (!reg.DeleteTree(listPath) || !reg.CreateKey(listPath)) return false;
  for (std::size_t i = 0; i < ordered.size(); ++i) {
    const JobAction& a = ordered[i];
    // Subkeys count from 1, so the first action is written as "01".
    const RegValues v(reg, RegPath(listPath, ActionSubkeyName(i + 1)));
    const bool written = v.SetInt(L"Time", static_cast<std::int32_t>(a.time)) &&
                         v.SetInt(L"Type", static_cast<std::int32_t>(a.kind)) && v.SetText(L"File", a.file) &&
                         v.SetText(L"Params", a.params) && v.SetText(L"From", a.from) &&
                         v.SetText(L"Additional", a.additional);
    if (!written) return false;
  }
  return true;
}

}  // namespace mv
