#pragma once
// Runs the jobs named after "/start" on a command line, one after another,
// each through the confirmed start. Used for the program's own command line
// and for the one a second instance hands over.

#include <string>
#include <string_view>

#include "app/automation/confirmed_start.h"
#include "app/automation/job_start_host.h"
#include "app/jobs/job_name.h"
#include "app/run/run_state.h"
#include "common/clock.h"
#include "common/language.h"
#include "common/reg_values.h"
#include "common/registry.h"

namespace mv {

// What the main program lends to the command-line start.
using ParamLinkHost = JobStartHost;

struct ParamLinkServices {
  Registry& registry;
  Clock& clock;
  const LangStrings& strings;
  RunState& runState;
  ConfirmDialog& confirmDialog;
  ParamLinkHost& host;
};

// The confirmed start's "run now": a batch of its own (SyncsInQueue 0), the
// status starting, the run, then the job's next-start text.
void RunConfirmedJob(const JobName& job, const ParamLinkServices& services);
// The same within a batch that is already counted: the status starting, the
// run (which counts the batch down), then the job's next-start text.
void RunJobOfBatch(const JobName& job, const ParamLinkServices& services);
// The confirmed start's other answers: skip writes "NextSync" = the next
// regular start; later by N writes "NextSync" = now + N minutes and the
// status "N" + Str18. Run now does nothing here.
void PutOffStart(const JobName& job, const StartAnswer& answer, const RegValues& values,
                 const ParamLinkServices& services);

// For each name after "/start" (see ParseParamLinkNames), in order: stops the
// job timer; ignores a name that names no job key; otherwise asks the
// confirmed start and runs the job as a batch of its own (SyncsInQueue 0),
// writes "NextSync" = the next regular start when skipped, or "NextSync" =
// now + N minutes and the status "N" + Str18 when put off. Starts the job
// timer again at the end.
void ParseParamLink(std::wstring_view commandLine, const ParamLinkServices& services);

}  // namespace mv
