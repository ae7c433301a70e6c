#pragma once
// The jobs' global hotkeys as the store holds them: which jobs have one, the
// atom text that names a job's registration, and which job a reported
// hotkey identifier ("HotkeyID") belongs to.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/jobs/hotkey_text.h"
#include "app/jobs/job_name.h"
#include "common/registry.h"

namespace mv {

struct JobHotkey {
  JobName job;
  HotkeyCombination combination;
};

// The global atom's text whose number identifies the job's hotkey: "SYNC_"
// followed by the job name.
std::wstring HotkeyAtomText(const JobName& job);

// The jobs in registry order whose "Hotkey" is true and whose "HotkeyCombi"
// names a combination. A combination text that names no key leaves its job
// out: there is nothing Windows could report for it.
std::vector<JobHotkey> JobsWithHotkeys(Registry& reg);

// The first job in registry order whose "HotkeyID" exists, is not negative
// and equals `id`; nothing when no job carries it.
std::optional<JobName> JobOfHotkeyId(Registry& reg, std::int64_t id);

}  // namespace mv
