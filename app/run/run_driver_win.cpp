#include "app/run/run_driver_win.h"

#include "app/fs/job_folder_nesting.h"
#include "app/fs/path_system_win.h"
#include "app/fs/shadow_copy_win.h"
#include "app/jobs/job_values.h"
#include "app/run/batch.h"
#include "app/run/missing_folders_win.h"
#include "app/run/run_condition_win.h"
#include "app/run/run_end_win.h"
#include "app/run/run_phases_win.h"
#include "app/run/run_scan_win.h"
#include "app/run/run_start_win.h"
#include "common/utf8_codec.h"

namespace mv {

namespace {

constexpr std::uint32_t kWaitRoundMs = 100;

// False (the run is to end) when the condition fails.
bool ConditionAllowsRun(ActiveRun& run) {
  switch (CheckRunCondition(run.jobKey)) {
    case ConditionOutcome::Holds: return true;
    case ConditionOutcome::EndsQuietly: return false;
    case ConditionOutcome::EndsCancelled: break;
  }
  run.RecordAndCancel(run.Strings().Str(Msg::RunConditionNotMet));
  return false;
}

// False when an action ended the run.
bool RunBeforeActions(ActiveRun& run) {
  if (run.ActionsWanted()) run.deps.hooks.RunBeforeActions(run.job, run.State());
  run.deps.view.SetActionText(run.Strings().Str(Msg::Preparing));
  return !run.Cancelled();
}

// A shadow copy that an earlier run left open is closed before this run
// copies anything.
void CloseLeftOverShadowCopy(ActiveRun& run) {
  if (!run.deps.options.VSSEnabled) return;
  ShadowHostProcess helper(run.deps.programDir);
  ShadowCopyConversation(run.deps.registry, run.progress, run.Strings(), helper, run.deps.appDataDir)
      .CloseLeftOverShadowCopy();
}

// What a phase showed last reaches the screen before the run goes on.
void EndPhase(ActiveRun& run) { run.deps.view.FlushProgress(); }

// False (the run is cancelled, the folder recorded) when a job folder is gone.
bool BothFoldersThere(ActiveRun& run) {
  for (const std::wstring* folder : {&run.settings.folder1, &run.settings.folder2}) {
    if (!DirExists(*folder)) {
      run.RecordAndCancel(run.Strings().Str(Msg::TheFolder) + *folder + run.Strings().Str(Msg::CouldNotBeFound));
      return false;
    }
  }
  return true;
}

// False (the run is cancelled, the inner folder recorded) when the job
// folders are the same or one lies inside the other. Folder 2 is named when
// they are the same.
bool JobFoldersApart(ActiveRun& run) {
  const RunSettings& s = run.settings;
  const FolderNesting nesting = CompareJobFolders(s.folder1, s.folder2);
  if (nesting == FolderNesting::Apart) return true;
  const std::wstring& inner = nesting == FolderNesting::FirstInsideSecond ? s.folder1 : s.folder2;
  run.RecordAndCancel(run.Strings().Str(Msg::TheFolder) + inner + run.Strings().Str(Msg::IsInsideTheOtherJobFolder));
  return false;
}

// Shows the preview and waits for its answer (a cancel of the run ends the
// wait too); carries out the checked entries or cancels. False when the run
// is to end.
bool PreviewAndExecute(ActiveRun& run) {
  RunState& state = run.State();
  state.PreviewClicked = PreviewAnswer::Waiting;
  run.deps.view.SetTrayIcons(TrayIconSet::Paused);
  run.deps.view.ShowPreview(run.preview);
  while (state.PreviewClicked == PreviewAnswer::Waiting && !state.CancelSynchronisation) {
    run.progress.PumpedSleep(kWaitRoundMs);
  }
  if (state.PreviewClicked != PreviewAnswer::Execute) {
    state.CancelSynchronisation = true;
    return false;
  }
  ExecutePreview(run.context);
  EndPhase(run);
  return true;
}

// Steps from the scan to the attribute phase; returns where the run ends.
void SynchroniseFolders(ActiveRun& run) {
  RunContext& context = run.context;
  CloseLeftOverShadowCopy(run);
  if (!BothFoldersThere(run)) return;
  run.deps.view.SetActionText(run.Strings().Str(Msg::SyncingFolders));
  RunFolderPhase(context);
  EndPhase(run);
  run.deps.view.SetPauseEnabled(true);
  RunFilePhase(context);
  EndPhase(run);
  run.deps.view.SetPauseEnabled(false);
  if (run.Cancelled()) return;
  if (run.settings.delOthers) {
    if (!BothFoldersThere(run)) return;
    run.deps.view.SetActionText(run.Strings().Str(Msg::RemovingSurplusFolders));
    RunFolderDeletionPhase(context);
    EndPhase(run);
    if (run.Cancelled()) return;
  }
  if (run.settings.preview && (!PreviewAndExecute(run) || run.Cancelled())) return;
  if (context.twoWay) {
    PruneTwoWayState(context);
    EndPhase(run);
  }
  if (!run.Cancelled() && run.settings.folderAttributes) {
    RunAttributePhase(context);
    EndPhase(run);
  }
}

// Every step between the start and the end; returns where the run ends.
void RunSteps(ActiveRun& run, PreviewType previewType) {
  if (!ReadJob(run, previewType) || !SetTheStage(run) || !ConditionAllowsRun(run)) return;
  if (!RunBeforeActions(run)) return;
  if (!JobFoldersApart(run) || !EnsureJobFolders(run)) return;
  LoadTwoWayState(run);
  ReadFilters(run);
  const bool scanned = ScanJobFolders(run);
  EndPhase(run);
  if (scanned) SynchroniseFolders(run);
}

}  // namespace

ActiveRun::ActiveRun(const RunDriverDeps& runDeps, const JobName& runJob)
    : deps(runDeps),
      job(runJob),
      jobKey(runDeps.registry, JobKeyPath(runJob)),
      progress(runDeps.view, runDeps.clock, runDeps.state),
      log(runDeps.options.Logfile ? Logging::On : Logging::Off, runDeps.logFile),
      answers(RegValues(runDeps.registry, JobKeyPath(runJob))),
      context{.state = runDeps.state,
              .view = runDeps.view,
              .progress = progress,
              .clock = runDeps.clock,
              .strings = runDeps.strings,
              .options = runDeps.options,
              .settings = settings,
              .answers = answers,
              .preview = preview,
              .shadow = shadow,
              .connector = runDeps.shadowCopy} {}

void ActiveRun::RecordAndCancel(const std::wstring& line) {
  deps.state.RecordWarning(line);
  deps.state.CancelSynchronisation = true;
}

void ExecuteSynchronisation(const RunDriverDeps& deps, const JobName& job, PreviewType previewType) {
  if (deps.state.IsSynchronisation) {
    CountSkippedRun(deps.state);
    return;
  }
  // Before anything that could fail, so that every run counts exactly once.
  CountRunIntoBatch(deps.state);
  try {
    ActiveRun run(deps, job);
    StartRun(run);
    try {
      RunSteps(run, previewType);
    } catch (const std::exception& failure) {
      run.RecordAndCancel(FromUtf8(failure.what()).value_or(L"?"));
    }
    EndRun(run);
  } catch (const std::exception&) {
    // Only running out of memory gets here; the window must not stay busy.
    deps.state.IsSynchronisation = false;
    deps.view.ShowIdle();
  }
}

}  // namespace mv
