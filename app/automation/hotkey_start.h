#pragma once
// A job started by its global hotkey (WMHotKey): at once, without asking, and
// whatever its inactive state, days, time window or "Confirm" say; the job's
// own preview setting applies. A hotkey reported while the job timer stands
// still (a tick, a run, the wizard or the options page) is ignored.

#include <cstdint>
#include <string>

#include "app/jobs/job_name.h"
#include "common/language.h"
#include "common/registry.h"
#include "common/run_control.h"

namespace mv {

// What the main program lends to a hotkey start.
class HotkeyStartHost {
 public:
  virtual ~HotkeyStartHost() = default;
  virtual bool JobTimerRunning() = 0;
  virtual void StopJobTimer() = 0;
  virtual void StartJobTimerIfStopped() = 0;
  // Puts `text` into the status column of the first entry whose caption is
  // `jobName`; does nothing when there is no such entry.
  virtual void SetJobStatus(const std::wstring& jobName, const std::wstring& text) = 0;
  // Puts the job's next-start text into that status column.
  virtual void ShowNextStart(const std::wstring& jobName) = 0;
  // One run with preview type 0; returns when the run and its actions are done.
  virtual void ExecuteSynchronisation(const JobName& job) = 0;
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
