// A job's actions in the real main program: the program's own run hooks get
// the job actions as the entry point gives them, with a recording stand-in
// for the system in place of the real one, and the jobs run with the
// product's runs.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/jobs/job_store.h"
#include "app/jobs/job_values.h"
#include "app/shell/program_run_hooks_win.h"
#include "app/shell/startup_values.h"
#include "app/shell/ui/main_program_win.h"
#include "app/shell/ui/program_job_actions.h"
#include "app/shell/ui/program_job_timer.h"
#include "app/shell/ui/program_shutdown.h"
#include "common/reg_values.h"
#include "tests/support/file_write_win.h"
#include "tests/support/memory_language_files.h"
#include "tests/support/memory_registry.h"
#include "tests/support/product_job_runner_win.h"
#include "tests/support/recording_drive_actions.h"
#include "tests/support/recording_job_hooks.h"
#include "tests/support/recording_shell_opener.h"
#include "tests/support/recording_system_actions.h"
#include "tests/support/sealing_password_protection.h"
#include "tests/support/test_clock.h"
#include "tests/support/ui_test_win.h"
#include "tests/support/wine_win.h"
#include "tests/support/test_main_program_win.h"

namespace mv::test {
namespace {

// The program is listed among the files the system object treats as existing. Starting it is only
// recorded.
const std::wstring kProgram = L"C:\\Werkzeug\\melden.exe";

JobAction Action(ActionTime time, ActionKind kind, std::wstring file = L"", std::wstring params = L"") {
  JobAction action;
  action.time = time;
  action.kind = kind;
  action.file = std::move(file);
  action.params = std::move(params);
  return action;
}

class MainProgramActionsTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    if (IsSkipped()) return;
    // German texts held in memory: a date format and a status text.
    files_.files[L"deutsch"] = {{L"FormMain|Str47", L"dd.mm.yyyy hh:nn:ss"}, {L"FormMain|Str65", L"L\u00E4uft"}};
    RegValues(registry_, kProgramKey).SetBool(L"Minimized", true);
    system_.existingFiles.insert(kProgram);
  }
  // Destroys in the reverse order of Start. The later objects are built from the program and from
  // the job timer, so they must go first.
  void TearDown() override {
    shutdown_.reset();
    jobTimer_.reset();
    jobActions_.reset();
    program_.reset();
  }

  // A job copying one file from Folder 1 to Folder 2, with these actions.
  void AddJob(const std::wstring& name, const std::vector<JobAction>& actions) {
    // Folder 1 is the name plus "1\" and Folder 2 the name plus "2\". Folder 1 holds one file,
    // Beleg.txt, for the run to copy.
    const std::wstring folder1 = folder_ + name + L"1\\";
    CreateDirectoryW(folder1.c_str(), nullptr);
    CreateDirectoryW(Folder2(name).c_str(), nullptr);
    WriteFileBytes(folder1 + L"Beleg.txt", "Rechnung");
    JobDefinition job;
    job.name = name;
    job.dir1 = folder1;
    job.dir2 = Folder2(name);
    job.dirDown = true;
    // ReportDisplay::Never keeps a run from showing a report.
    job.showReport = ReportDisplay::Never;
    job.actions = actions;
    // The job is saved with a separate hook recorder, so saving it leaves hooks_ untouched.
    RecordingJobHooks jobHooks;
    ASSERT_EQ(SaveJob(registry_, jobHooks, job, std::nullopt, {}), JobSaveResult::Saved);
  }
  std::wstring Folder2(const std::wstring& name) const { return folder_ + name + L"2\\"; }
  std::optional<std::int32_t> Result(const std::wstring& name) {
    // The job's Result value as the run stored it, or none if it was never written.
    return RegValues(registry_, JobKeyPath(*JobName::Make(name))).Int(jv::Result);
  }

  // Starts the program as its entry point does, with the product's runs.
  void Start() {
    program_ = std::make_unique<MainProgram>(registry_, clock_, files_, shell_, TestProgramSetup(appData_));
    // The job runner is set before Create, and the other parts are built before CompleteStartup,
    // which ends the start-up.
    program_->SetJobRunner(ProductJobRunner(registry_, clock_, hooks_, appData_));
    ASSERT_TRUE(program_->Create());
    jobActions_ = std::make_unique<ProgramJobActions>(*program_, registry_, clock_, hooks_, system_, drives_, passwords_);
    jobTimer_ = std::make_unique<ProgramJobTimer>(*program_, registry_, clock_);
    shutdown_ = std::make_unique<ProgramShutdown>(*program_, jobTimer_->Timer(), hooks_, registry_, clock_);
    ASSERT_TRUE(program_->CompleteStartup());
    PumpMessages();
  }

  std::wstring folder_ = MakeTestFolder(L"main_program_actions");
  std::wstring appData_ = folder_ + L"Daten\\";
  MemoryRegistry registry_;
  TestClock clock_{{.dateSource = [] { return At(2026, 12, 14, 10, 0); }}};
  MemoryLanguageFiles files_;
  RecordingShellOpener shell_;
  RecordingSystemActions system_;
  RecordingDriveActions drives_;
  SealingPasswordProtection passwords_;
  ProgramRunHooks hooks_{registry_, clock_};
  std::unique_ptr<MainProgram> program_;
  std::unique_ptr<ProgramJobActions> jobActions_;
  std::unique_ptr<ProgramJobTimer> jobTimer_;
  std::unique_ptr<ProgramShutdown> shutdown_;
};

TEST_F(MainProgramActionsTest, CancelInTheBeforeMessageEndsTheRunCancelledWithoutItsAfterActions) {
  AddJob(L"Sicherung", {Action(ActionTime::Before, ActionKind::ShowMessage, L"Weiter?", L"CANCEL"),
                        Action(ActionTime::After, ActionKind::RunProgram, kProgram)});
  // The recorded system answers the Before message's OK/Cancel prompt with Cancel.
  system_.messageAnswer = MessageAnswer::Cancel;
  Start();
  program_->RunJob(*JobName::Make(L"Sicherung"));
  // Result 2 marks the run as cancelled.
  EXPECT_EQ(Result(L"Sicherung"), 2);
  // The message is the only recorded call; the After action's program was never started.
  EXPECT_EQ(system_.calls, std::vector<std::wstring>{L"message OkCancel Weiter?"});
  EXPECT_EQ(GetFileAttributesW((Folder2(L"Sicherung") + L"Beleg.txt").c_str()), INVALID_FILE_ATTRIBUTES)
      << "the run went on to copy";
}

TEST_F(MainProgramActionsTest, AFollowUpJobRunsAndTheBatchEndsWithOneShutDownAndTheProgramsEnd) {
  // After the run: shut down Windows, start the program, run the same job again, then end the
  // program.
  AddJob(L"Sicherung", {Action(ActionTime::After, ActionKind::ShutDownWindows),
                        Action(ActionTime::After, ActionKind::RunProgram, kProgram),
                        Action(ActionTime::After, ActionKind::RunJob, L"Sicherung"),
                        Action(ActionTime::After, ActionKind::EndProgram)});
  Start();
  program_->RunJob(*JobName::Make(L"Sicherung"));
  EXPECT_EQ(Result(L"Sicherung"), 0);
  // The entry ends with a blank because the action has no parameters. Two starts mean that both
  // the job and its follow-up run executed their actions.
  EXPECT_EQ(system_.Count(L"start " + kProgram + L" "), 2) << "the job and its follow-up run";
  // Only one power-off is recorded for the whole batch, although both runs carry the shutdown
  // action.
  EXPECT_EQ(system_.Count(L"exit PowerOff"), 1);
  EXPECT_TRUE(program_->EndRequested());
  // The queue is empty, so the follow-up run has finished too.
  EXPECT_EQ(program_->State().SyncsInQueue, 0);
}

}  // namespace
}  // namespace mv::test
