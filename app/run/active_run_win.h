#pragma once
// What one run of the driver holds from its first step to its last: the
// dependencies, the job, the settings read at the start, the preview lists,
// the shadow-copy state, the run answers and the context the scan and the
// phases work on, which refers to them.

#include <cstdint>
#include <optional>
#include <string>

#include "app/fs/filter.h"
#include "app/run/run_context_win.h"
#include "app/run/run_driver_win.h"

namespace mv {

struct ActiveRun {
  ActiveRun(const RunDriverDeps& runDeps, const JobName& runJob);

  const RunDriverDeps& deps;
  const JobName& job;
  RegValues jobKey;
  RunProgress progress;
  RunLog log;

  double startTime = 0;          // OLE date
  std::uint64_t startTickMs = 0;
  RunSettings settings;
  PreviewLists preview;
  ShadowCopyState shadow;
  ConflictAnswers answers;
  RunContext context;

  RunState& State() const { return deps.state; }
  const LangStrings& Strings() const { return deps.strings; }
  bool Cancelled() const { return deps.state.CancelSynchronisation; }
  // Records the line in the report and the summary and cancels the run.
  void RecordAndCancel(const std::wstring& line);
  // The actions after the run take place unless it was cancelled, or when the
  // job asks for them even then ("ExecuteActions").
  bool ActionsWanted() const { return !Cancelled() || settings.executeActions; }
  // Writes to the job key would create it: a job deleted meanwhile (or never
  // there) must not come back as a key of stray values.
  bool JobStillThere() const { return deps.registry.KeyExists(jobKey.Path()); }
};

}  // namespace mv
