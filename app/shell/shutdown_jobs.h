#pragma once
// The jobs that start when Windows shuts down or the user logs off, and the
// main window's answer when Windows asks whether the session may end.

#include <string>
#include <vector>

#include "app/jobs/job_list_model.h"
#include "app/jobs/job_name.h"
#include "app/run/run_state.h"
#include "app/shell/param_link.h"
#include "common/clock.h"
#include "common/language.h"
#include "common/registry.h"

namespace mv {

// The longest block reason the program hands to Windows, in characters.
inline constexpr std::size_t kShutdownBlockReasonMaxChars = 254;

// The reason shown while the program holds up the end of the session: Str1,
// cut to kShutdownBlockReasonMaxChars.
std::wstring ShutdownBlockReasonText(const LangStrings& strings);

// The list's entries, in list order, whose jobs start at the end of the
// session: the status is not the inactive text (Str63), "ShutdownEnabled" is
// true and today is a job day. A job whose key is gone does not qualify.
std::vector<JobName> ShutdownJobs(const std::vector<JobListEntry>& entries, Registry& registry, Clock& clock,
                                  const LangStrings& strings);

// What the main window lends to its answer to the end of the session.
class SessionEndHost {
 public:
  virtual ~SessionEndHost() = default;
  // The job timer's FirstCall (a tick came since the last query); reading clears it.
  virtual bool TakeFirstCall() = 0;
  virtual void StopJobTimer() = 0;
  // Whether ShutdownJobs finds a job in the list now.
  virtual bool ShutdownJobWaits() = 0;
  // Registers the block reason by which the main window holds up the end.
  virtual void BlockSessionEnd() = 0;
  // Enables TimerShutdown, whose tick runs the shutdown jobs.
  virtual void StartShutdownTimer() = 0;
  // Ends the program: what it keeps is saved before the answer goes back,
  // since Windows may end the process right after it.
  virtual void EndProgram() = 0;
};

enum class SessionEndAnswer { Wait = 0, MayEnd = 1 };

// The answer to WM_QUERYENDSESSION. Sets IsShutdown. Only the first query
// after a job timer tick acts: with a run in progress it blocks the end (the
// run's end withdraws the block and ends the program); otherwise it stops the
// job timer and, when a shutdown job waits, blocks the end and starts
// TimerShutdown; with none it ends the program and lets Windows go on.
SessionEndAnswer AnswerSessionEndQuery(RunState& state, SessionEndHost& host);

// The work of a TimerShutdown tick before the program ends: SyncsInQueue =
// the number of `jobs`, then each goes through the confirmed start in order.
// Run now runs it within the batch; skip writes "NextSync" = the next regular
// start; later by N writes "NextSync" = now + N minutes and the status
// "N" + Str18. A job that does not run counts the batch down, so that the
// last one that runs ends the program.
void RunShutdownJobs(const std::vector<JobName>& jobs, const ParamLinkServices& services);

}  // namespace mv
