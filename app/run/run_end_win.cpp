/*
 * EndRun winds a run down in a fixed order, whether the run finished or stopped early. It empties
 * the scanned lists, saves the two-way state and releases the shadow copy before taking the end
 * tick, so the run's measured span includes that work. The report facts are gathered once, after
 * the cancel warning is recorded, and both the report and the log end entry use them. Job values
 * are written only while the job still exists. The window returns to rest before the batch end,
 * which may carry out the power action.
 */
#include "app/run/run_end_win.h"

#include "app/fs/shadow_copy_win.h"
#include "app/jobs/job_values.h"
#include "app/jobs/state_file_path.h"
#include "app/report/report_step_win.h"
#include "app/run/batch_end.h"
#include "app/run/state_file_win.h"
#include "common/date_format.h"
#include "common/file_exists_win.h"

namespace mv {

namespace {

// Converts the resting time in minutes into the day units of clock.Now(): 90 minutes add 90 / 1440
// = 0.0625.
constexpr double kMinutesPerDay = 1440.0;
// Passed as startPauseMs, so the job's folder watchers resume 5 s after the run ends.
constexpr std::uint32_t kWatcherStartPauseMs = 5000;
constexpr wchar_t kReportViewerFileName[] = L"report.exe";

// The run's outcome as the job's "Result" stores it.
enum class RunResult : std::int32_t { Clean = 0, Warnings = 1, Cancelled = 2 };

// A failure to save is ignored: the next run then starts from the older state.
void SaveTwoWayState(ActiveRun& run) {
  // Only jobs that loaded or started a two-way state have one to save.
  const auto& twoWay = run.context.twoWay;
  if (!twoWay) return;
  // A cancelled run still saves its entries, but keeps the file's previous stamp instead of a new
  // one.
  SaveProt(twoWay->Entries(), StateFilePath(run.deps.appDataDir, run.job),
           run.Cancelled() ? StateStamp::KeepPrevious : StateStamp::SavedNow);
}

// Only with VSSEnabled: a helper process object is built here and talks through the registry to
// release the snapshot held in run.shadow.
void ReleaseShadowCopy(ActiveRun& run) {
  if (!run.deps.options.VSSEnabled) return;
  ShadowHostProcess helper(run.deps.programDir);
  ShadowCopyConversation(run.deps.registry, run.progress, run.Strings(), helper, run.deps.appDataDir)
      .ReleaseShadowCopy(run.shadow);
}

// The cancel flag is read after EndRun has recorded the cancel warning, so the report and the log
// agree on it.
RunReportFacts FactsOf(const ActiveRun& run, std::uint64_t endTickMs, double endTime) {
  RunReportFacts facts;
  facts.jobName = run.job.Text();
  facts.folder1 = run.settings.folder1;
  facts.folder2 = run.settings.folder2;
  facts.dirUp = run.settings.dirUp;
  facts.dirDown = run.settings.dirDown;
  facts.startTime = run.startTime;
  facts.endTime = endTime;
  facts.startTickMs = run.startTickMs;
  facts.endTickMs = endTickMs;
  facts.cancelled = run.Cancelled();
  facts.counters = run.context.counters;
  facts.transferredBytes = run.context.transferredBytes;
  facts.copyCount = run.context.copyCount;
  return facts;
}

std::wstring ReportViewerPath(const ActiveRun& run) { return run.deps.programDir + kReportViewerFileName; }

// Missing when report.exe is absent from programDir, Failed when the starter returns -1; the start
// does not wait, and the callback lets the progress pump messages.
ViewerStart StartReportViewer(ActiveRun& run) {
  const std::wstring viewer = ReportViewerPath(run);
  if (!FileExists(viewer)) return ViewerStart::Missing;
  const int started = run.deps.programs.Start(viewer, L"", ProgramWindow::Normal, ProgramWait::NoWait,
                                              [&run] { run.progress.PumpNow(); });
  return started == -1 ? ViewerStart::Failed : ViewerStart::Started;
}

// WriteRunReport settles display and saving; these callbacks give it the viewer start, warnings, a
// log line for a missing viewer and the LastReport value, which is stored only while the job still
// exists.
void WriteReport(ActiveRun& run, const RunReportFacts& facts) {
  const RunDriverDeps& deps = run.deps;
  const ReportStepCallbacks callbacks{
      .startViewer = [&run] { return StartReportViewer(run); },
      .showWarning = [&run](Msg message) { run.deps.view.ShowWarning(run.Strings().Str(message)); },
      .logViewerMissing =
          [&run] {
            run.log.WriteEntry({ReportViewerPath(run) + L": " + run.Strings().Str(Msg::ReportNotSavedOrShown)});
          },
      .storeLastReport =
          [&run](const std::wstring& path) {
            if (run.JobStillThere()) run.jobKey.SetText(jv::LastReport, path);
          },
  };
  const ReportStepInput input{facts, deps.version, run.settings.reportDisplay, deps.appDataDir};
  WriteRunReport(input, deps.options, deps.strings, deps.numbers, deps.state, run.progress, callbacks);
}

// Cancelling outranks warnings: a cancelled run that also had warnings stores Cancelled (2).
RunResult ResultOf(const RunState& state) {
  if (state.CancelSynchronisation) return RunResult::Cancelled;
  return state.WarningsEx ? RunResult::Warnings : RunResult::Clean;
}

// Failures of these writes are ignored.
void WriteOutcome(ActiveRun& run) {
  run.jobKey.SetDate(jv::NextSync, run.deps.hooks.NextStartDate(run.job));
  // Execution holds the run's start time, not its end, formatted with the language's
  // DateTimePattern text.
  run.jobKey.SetText(jv::Execution, FormatDateTime(run.Strings().Str(Msg::DateTimePattern), run.startTime));
  run.jobKey.SetInt(jv::Result, static_cast<std::int32_t>(ResultOf(run.State())));
}

// A job that rests after each run gets its "InactiveDate".
void StartRestingTime(ActiveRun& run) {
  const auto enabled = run.jobKey.Bool(jv::DwCheckPauseEnabled);
  const auto minutes = run.jobKey.Int(jv::DwCheckPauseIntervall);
  // Needs the flag present and true and the interval present; the interval's value is not checked,
  // so 0 minutes sets InactiveDate to the current time.
  if (enabled && *enabled && minutes) {
    run.jobKey.SetDate(jv::InactiveDate, run.deps.clock.Now() + *minutes / kMinutesPerDay);
  }
}

void ReturnToRest(ActiveRun& run) {
  // Once this is clear, ExecuteSynchronisation accepts the next run instead of counting it as
  // skipped.
  run.State().IsSynchronisation = false;
  run.deps.view.ShowIdle();
  run.deps.hooks.ReleaseSystemRunning();
}

}  // namespace

void EndRun(ActiveRun& run) {
  RunState& state = run.State();
  // The report needs no lists, only the counters that FactsOf copies from the context.
  run.context.fileList.Clear();
  run.context.dirList.Clear();
  SaveTwoWayState(run);
  ReleaseShadowCopy(run);
  const std::uint64_t endTickMs = run.deps.clock.TickMs();
  run.preview.Clear();
  // Recorded before FactsOf and WriteReport, so the cancel message is among the warnings they
  // report.
  if (state.CancelSynchronisation) state.RecordWarning(run.Strings().Str(Msg::SyncWasCancelled));
  const RunReportFacts facts = FactsOf(run, endTickMs, run.deps.clock.Now());
  WriteReport(run, facts);
  if (run.JobStillThere()) WriteOutcome(run);
  run.log.WriteEntry(LogEndEntry(facts, run.deps.clock.Now(), run.context.dateTimePattern, run.Strings(), run.deps.numbers));
  if (run.ActionsWanted()) run.deps.hooks.RunAfterActions(run.job, state);
  // Watchers are started again for every run, whether or not actions ran.
  run.deps.hooks.StartFolderWatchers(run.job, kWatcherStartPauseMs);
  if (run.JobStillThere()) StartRestingTime(run);
  // Comes before FinishRunOfBatch, so anything the batch end starts finds IsSynchronisation clear
  // and the window at rest.
  ReturnToRest(run);
  FinishRunOfBatch(run.deps.hooks, state, run.ActionsWanted());
}

}  // namespace mv
