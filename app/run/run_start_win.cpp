/*
 * Runs the opening steps of a job's run in order. StartRun resets the shared RunState and the
 * view, ReadJob loads the settings into run.settings, and SetTheStage uses those settings to show
 * the progress panel and check the copy directions. ReadJob must come before SetTheStage, which
 * reads folder1, folder2 and the directions from run.settings. A failing step records a message
 * and cancels, or sets the cancel flag alone, and returns false so the caller ends the run.
 */
#include "app/run/run_start_win.h"

#include "app/fs/drives_win.h"
#include "app/jobs/job_values.h"
#include "common/text_fold.h"

namespace mv {

namespace {

void ResetRunState(ActiveRun& run) {
  RunState& state = run.State();
  state.IsSynchronisation = true;
  state.PauseSynchronisation = false;
  state.CancelSynchronisation = false;
  state.WarningsEx = false;
  state.PreviewClicked = PreviewAnswer::Waiting;
  state.CurrentJob = run.job.Text();
  state.TransferredTime = 0;
  state.TransferredStart = 0;
  state.TransferredKB = 0;
  state.SyncFile1Hash.clear();
  state.SyncFile2Hash.clear();
  // The report list starts over with a single "---" entry, so error files from an earlier run are
  // dropped.
  state.ErrorFiles.assign(1, L"---");
  state.MailReport.clear();
}

bool OnNtfs(const std::wstring& folder) { return RegistryUpper(GetFileSystemName(folder)) == L"NTFS"; }

}  // namespace

void StartRun(ActiveRun& run) {
  RunView& view = run.deps.view;
  ResetRunState(run);
  view.StartTrayAnimation();
  view.SetPauseEnabled(false);
  run.startTickMs = run.deps.clock.TickMs();
  run.startTime = run.deps.clock.Now();
  // LastTick starts at the same tick as startTickMs, so both measure from the run's start.
  run.State().LastTick = run.startTickMs;
  view.SetTrayHint(run.job.Text());
  view.SetTransferRateText(L"");
  run.answers.ForgetRunAnswers();
  run.preview.Clear();
  view.SetActionText(run.Strings().Str(Msg::Preparing));
  run.log.WriteEntry(LogStartEntry(run.job.Text(), run.startTime, run.context.dateTimePattern, run.Strings()));
}

bool ReadJob(ActiveRun& run, PreviewType previewType) {
  const RunSettingsReading reading = ReadRunSettings(run.jobKey, run.deps.options, previewType);
  run.settings = reading.settings;
  // A missing folder is reported before an incomplete reading, and Folder 1 is checked first: when
  // both folders are empty, only Folder1NotSet is recorded.
  if (run.settings.folder1.empty() || run.settings.folder2.empty()) {
    run.RecordAndCancel(run.Strings().Str(run.settings.folder1.empty() ? Msg::Folder1NotSet : Msg::Folder2NotSet));
    return false;
  }
  if (!reading.Complete()) {
    run.RecordAndCancel(run.Strings().Str(Msg::JobSettingsDamaged) + L" (" + reading.missingValue + L")");
    return false;
  }
  return true;
}

bool SetTheStage(ActiveRun& run) {
  const RunSettings& s = run.settings;
  run.jobKey.SetInt(jv::IntervallRest, 0);
  run.deps.view.ShowProgressPanel(ProgressPanelSetup{
      .jobName = run.job.Text(), .folder1 = s.folder1, .folder2 = s.folder2, .dirDown = s.dirDown, .dirUp = s.dirUp});
  run.deps.hooks.StopFolderWatchers(run.job);
  run.jobKey.SetBool(jv::DwCheckFired, false);
  run.deps.hooks.KeepSystemRunning();
  // Rights are copied only when the job asks for it and both job folders lie on NTFS; the file
  // system name is upper-cased first, so its letter case does not matter.
  run.settings.copyRights = s.copyRights && OnNtfs(s.folder1) && OnNtfs(s.folder2);
  // The panel is shown and the watchers are stopped even when no direction is chosen; only then is
  // the cancel flag raised.
  if (!s.dirDown && !s.dirUp) {
    run.State().CancelSynchronisation = true;
    return false;
  }
  return true;
}

}  // namespace mv
