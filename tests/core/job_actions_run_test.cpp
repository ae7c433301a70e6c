/*
 * Tests JobActionsRun, which reads each job's stored actions and runs them at a run's stages,
 * together with the batch-end logic deciding follow-up jobs, power actions and the program's end.
 * ActionBatch acts as the run hooks: Run counts itself into the batch, runs the before-actions,
 * perhaps the after-actions, and ends through FinishRunOfBatch, which calls back into these hooks.
 * The callbacks handed to JobActionsRun log status and minutes texts and start follow-ups through
 * Run, so each test compares one log of runs and batch-end events, plus the rig's system calls.
 */
#include "app/run/job_actions_run.h"

#include <gtest/gtest.h>

#include "app/jobs/job_actions.h"
#include "app/run/batch.h"
#include "app/run/batch_end.h"
#include "tests/support/job_action_rig.h"
#include "tests/support/memory_registry.h"

namespace mv::test {
namespace {

// Builds an after-time action of one kind; file holds what that kind reads, such as a job name,
// message text or pause length.
JobAction After(ActionKind kind, std::wstring file = L"") {
  JobAction action;
  action.time = ActionTime::After;
  action.kind = kind;
  action.file = std::move(file);
  return action;
}

// A batch of runs reduced to what the job actions see: each run counts
// itself into the batch, runs its before-actions, then (unless cancelled
// without "ExecuteActions") its after-actions, and ends as the run's end
// does. The run hooks pass the actions on and record the batch's end.
class ActionBatch final : public RunHooks {
 public:
  // Follow-ups start through Run, so a follow-up recurses into this same batch and its log.
  ActionBatch()
      : actions_(registry, rig.Services(),
                 {.jobsInListOrder = [this] { return jobList; },
                  .setStatusText = [this](const std::wstring& job,
                                          const std::wstring& text) { log.push_back(job + L" status " + text); },
                  .runJob = [this](const JobName& job) { Run(job); },
                  .setMinutesText = [this](const std::wstring& job) { log.push_back(job + L" minutes"); }}) {}

  // Adds the job to the list the follow-up lookup sees and stores its actions; a failed write
  // stops the test.
  void Job(const std::wstring& name, const std::vector<JobAction>& actions) {
    jobList.push_back(name);
    ASSERT_TRUE(WriteActions(registry, *JobName::Make(name), actions));
  }
  void Run(const JobName& job) {
    log.push_back(L"run " + job.Text());
    CountRunIntoBatch(state);
    // Cleared before the before-actions so one run's cancellation does not carry into the next.
    state.CancelSynchronisation = false;
    RunBeforeActions(job, state);
    // Cancels exactly one run, after its before-actions; std::exchange resets the flag at once.
    if (std::exchange(cancelNextRun, false)) state.CancelSynchronisation = true;
    // A cancelled run still gets its after-actions when executeActions is set; the same decision
    // is passed to FinishRunOfBatch.
    const bool actionsWanted = !state.CancelSynchronisation || executeActions;
    if (actionsWanted) RunAfterActions(job, state);
    FinishRunOfBatch(*this, state, actionsWanted);
  }
  void RunBatch(const std::vector<std::wstring>& jobs) {
    // Tells the batch how many runs follow, so the power action can wait for the last one.
    BeginBatch(state, static_cast<int>(jobs.size()));
    for (const std::wstring& job : jobs) Run(*JobName::Make(job));
  }

  void RunBeforeActions(const JobName& job, RunState& runState) override { actions_.RunBeforeActions(job, runState); }
  void RunAfterActions(const JobName& job, RunState& runState) override { actions_.RunAfterActions(job, runState); }
  void RunFollowUpJob(RunState& runState) override { actions_.RunFollowUpJob(runState); }
  bool EndProgramActionRan() override { return actions_.EndProgramActionRan(); }
  void StopFolderWatchers(const JobName&) override {}
  void StartFolderWatchers(const JobName&, std::uint32_t) override {}
  void KeepSystemRunning() override {}
  void ReleaseSystemRunning() override {}
  void WithdrawShutdownBlockReason() override { log.push_back(L"withdraw"); }
  // Logs only real power actions; None is still passed on, unlogged.
  void CarryOutPowerAction(PowerAction action) override {
    if (action != PowerAction::None) log.push_back(L"power");
    actions_.CarryOutPowerAction(action);
  }
  void EndApplication() override { log.push_back(L"end"); }
  double NextStartDate(const JobName&) override { return 0; }

  MemoryRegistry registry;
  JobActionRig rig;
  RunState state;
  std::vector<std::wstring> jobList;
  std::vector<std::wstring> log;
  bool cancelNextRun = false;
  bool executeActions = false;

 private:
  JobActionsRun actions_;
};

// The follow-up runs once more from inside the first run but starts no third run. Its status comes
// before it and its minutes text after it.
TEST(FollowUpJob, AJobNamingItselfRunsOnceMoreAfterItsFirstRun) {
  ActionBatch batch;
  batch.Job(L"Sicherung", {After(ActionKind::RunJob, L"Sicherung")});
  batch.Run(*JobName::Make(L"Sicherung"));
  EXPECT_EQ(batch.log, (std::vector<std::wstring>{L"run Sicherung", L"Sicherung status S65", L"run Sicherung",
                                                  L"Sicherung minutes"}));
  EXPECT_EQ(batch.state.SyncsInQueue, 0);
}

// "X" is no job of the list, so A's follow-up is B; B names A, which runs once more. The minutes
// texts come after the innermost run, A's before B's.
TEST(FollowUpJob, JobsNamingEachOtherRunOnceMoreEachAndTheLaterNameWins) {
  ActionBatch batch;
  batch.Job(L"A", {After(ActionKind::RunJob, L"X"), After(ActionKind::RunJob, L"B")});
  batch.Job(L"B", {After(ActionKind::RunJob, L"A")});
  batch.Run(*JobName::Make(L"A"));
  EXPECT_EQ(batch.log, (std::vector<std::wstring>{L"run A", L"B status S65", L"run B", L"A status S65", L"run A",
                                                  L"A minutes", L"B minutes"}));
}

// An unknown name starts nothing, and EndProgram ends the application right after the run.
TEST(FollowUpJob, ANameThatIsNoJobOfTheListDoesNothing) {
  ActionBatch batch;
  batch.Job(L"A", {After(ActionKind::RunJob, L"Nirgends"), After(ActionKind::EndProgram)});
  batch.Run(*JobName::Make(L"A"));
  EXPECT_EQ(batch.log, (std::vector<std::wstring>{L"run A", L"end"}));
  EXPECT_EQ(batch.state.SyncsInQueue, 0);
}

// "end" comes only after B ran and its minutes text was set, and it stems from A's run, since B
// has no actions.
TEST(FollowUpJob, TheEndOfTheProgramWaitsForTheFollowUpAndComesOfTheOuterRun) {
  ActionBatch batch;
  batch.Job(L"A", {After(ActionKind::EndProgram), After(ActionKind::RunJob, L"B")});
  batch.Job(L"B", {});
  batch.Run(*JobName::Make(L"A"));
  EXPECT_EQ(batch.log, (std::vector<std::wstring>{L"run A", L"B status S65", L"run B", L"B minutes", L"end"}));
}

// Both runs select shut down, yet it is carried out once, after B, the last run of the two-run
// batch.
TEST(PowerAction, TwoQueuedRunsWithAShutDownEachShutDownOnceAfterTheSecond) {
  ActionBatch batch;
  batch.Job(L"A", {After(ActionKind::ShutDownWindows)});
  batch.Job(L"B", {After(ActionKind::ShutDownWindows)});
  batch.RunBatch({L"A", L"B"});
  EXPECT_EQ(batch.log, (std::vector<std::wstring>{L"run A", L"run B", L"power"}));
  EXPECT_EQ(batch.rig.system.calls, std::vector<std::wstring>{L"exit PowerOff"});
}

// The follow-up run of A selects standby again, yet the system sees a single standby.
TEST(PowerAction, AFollowUpJobAtTheEndOfTheBatchCarriesItOutOnlyOnce) {
  ActionBatch batch;
  batch.Job(L"A", {After(ActionKind::Standby), After(ActionKind::RunJob, L"A")});
  batch.Run(*JobName::Make(L"A"));
  EXPECT_EQ(batch.rig.system.calls, std::vector<std::wstring>{L"standby"});
}

TEST(PowerAction, EachSelectionGoesToTheSystem) {
  const std::pair<ActionKind, const wchar_t*> cases[] = {{ActionKind::RestartWindows, L"exit Restart"},
                                                         {ActionKind::ShutDownWindows, L"exit PowerOff"},
                                                         {ActionKind::Standby, L"standby"}};
  for (const auto& [kind, call] : cases) {
    ActionBatch batch;
    batch.Job(L"A", {After(kind)});
    batch.Run(*JobName::Make(L"A"));
    EXPECT_EQ(batch.rig.system.calls, std::vector<std::wstring>{call});
  }
}

TEST(PowerAction, DeselectedOnThePanelDuringTheRunKeepsTheComputerRunning) {
  ActionBatch batch;
  batch.Job(L"A", {After(ActionKind::ShutDownWindows), After(ActionKind::Pause, L"1")});
  // The hook clears the panel choice on each message round of the one-second pause, so the shut
  // down selected earlier is never carried out.
  batch.rig.view.onMessages = [&batch] { batch.state.SelectedPowerAction = PowerAction::None; };
  batch.Run(*JobName::Make(L"A"));
  EXPECT_TRUE(batch.rig.system.calls.empty());
}

// Without executeActions a cancelled run logs only itself. With it, the message, follow-up and
// restart happen. While Windows shuts down, the after-actions are skipped, but the block reason is
// withdrawn, the restart carried out and the application ended.
TEST(CancelledRun, RunsAfterActionsFollowUpAndPowerActionOnlyAsTheJobOrTheShutdownAsks) {
  struct Case {
    const char* name;
    bool executeActions;
    bool isShutdown;
    std::vector<std::wstring> log;
    std::vector<std::wstring> calls;
  } const cases[] = {
      {"cancelled", false, false, {L"run A"}, {}},
      {"cancelled, actions wanted",
       true,
       false,
       {L"run A", L"B status S65", L"run B", L"power", L"B minutes"},
       {L"message Ok Fertig", L"exit Restart"}},
      {"cancelled while Windows shuts down", false, true, {L"run A", L"withdraw", L"power", L"end"}, {L"exit Restart"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ActionBatch batch;
    batch.Job(L"A", {After(ActionKind::RestartWindows), After(ActionKind::ShowMessage, L"Fertig"),
                     After(ActionKind::RunJob, L"B")});
    batch.Job(L"B", {});
    batch.executeActions = c.executeActions;
    batch.state.IsShutdown = c.isShutdown;
    batch.cancelNextRun = true;
    batch.Run(*JobName::Make(L"A"));
    EXPECT_EQ(batch.log, c.log);
    EXPECT_EQ(batch.rig.system.calls, c.calls);
  }
}

}  // namespace
}  // namespace mv::test
