/*
 * Registers and unregisters the jobs' hotkeys with Windows, naming each registration by a global
 * atom. The atom's number serves as the hotkey identifier and is kept in the job's HotkeyID.
 */
#include "app/automation/hotkeys_win.h"

#include "app/automation/hotkey_jobs.h"
#include "app/jobs/job_store.h"
#include "app/jobs/job_values.h"
#include "common/reg_values.h"

namespace mv {
namespace {

// Maps the combination's flags to MOD_ bits; for example, ctrl with alt gives MOD_CONTROL |
// MOD_ALT.
UINT HotkeyModifiers(const HotkeyCombination& combination) {
  UINT modifiers = 0;
  if (combination.shift) modifiers |= MOD_SHIFT;
  if (combination.ctrl) modifiers |= MOD_CONTROL;
  if (combination.alt) modifiers |= MOD_ALT;
  return modifiers;
}

}  // namespace

void RegisterHotkeys(Registry& reg, HWND window) {
  for (const JobHotkey& hotkey : JobsWithHotkeys(reg)) {
    const ATOM atom = GlobalAddAtomW(HotkeyAtomText(hotkey.job).c_str());
    // An atom of 0 means GlobalAddAtomW failed. The job is then neither registered nor given a
    // HotkeyID.
    if (atom == 0) continue;
    RegisterHotKey(window, atom, HotkeyModifiers(hotkey.combination), hotkey.combination.virtualKey);
    RegValues(reg, JobKeyPath(hotkey.job)).SetInt(jv::HotkeyID, atom);
  }
}

void UnregisterHotkeys(Registry& reg, HWND window) {
  for (const JobName& job : ListJobs(reg)) {
    const RegValues v(reg, JobKeyPath(job));
    if (const std::optional<std::int32_t> id = v.Int(jv::HotkeyID)) {
      UnregisterHotKey(window, *id);
      GlobalDeleteAtom(static_cast<ATOM>(*id));
    }
    v.Delete(jv::HotkeyID);
  }
}

}  // namespace mv
