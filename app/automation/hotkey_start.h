#pragma once
// A job started by its global hotkey (WMHotKey): at once, without asking, and
// whatever its inactive state, days, time window or "Confirm" say; the job's
// own preview setting applies. A hotkey reported while the job timer stands
// still (a tick, a run, the wizard or the options page) is ignored.

#include <cstdint>

#include "app/automation/job_start_host.h"
#include "app/jobs/job_name.h"
#include "common/language.h"
#include "common/registry.h"
#include "common/run_control.h"

namespace mv {

// What the main program lends to a hotkey start.
class HotkeyStartHost : public JobStartHost {
 public:
  virtual bool JobTimerRunning() = 0;
};

struct HotkeyStartServices {
  Registry& registry;
  const LangStrings& strings;
  RunControl& runState;
  HotkeyStartHost& host;
};

// Runs the job that carries `hotkeyId` as a batch of its own: the job timer
// stops, the status shows Str65 during the run and the next start after it,
// and the timer runs again. An identifier that no job carries is ignored.
// True when a job ran.
bool StartJobByHotkey(std::int64_t hotkeyId, const HotkeyStartServices& services);

}  // namespace mv
