// The tray icon during a real run of the main program: it cycles while the
// job runs when the option "AnimatedIcon" is on, gives way to the paused icon
// while the run is paused, and stands still again at the end of the run.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/jobs/job_store.h"
#include "app/run/run_driver_win.h"
#include "app/shell/run_environment_win.h"
#include "app/shell/startup_values.h"
#include "app/shell/ui/main_program_win.h"
#include "common/reg_values.h"
#include "res/icon_ids.h"
#include "tests/support/file_bytes_win.h"
#include "tests/support/file_write_win.h"
#include "tests/support/memory_language_files.h"
#include "tests/support/memory_registry.h"
#include "tests/support/recording_job_hooks.h"
#include "tests/support/recording_run_hooks.h"
#include "tests/support/recording_shell_opener.h"
#include "tests/support/test_clock.h"
#include "tests/support/test_main_program_win.h"
#include "tests/support/ui_test_win.h"
#include "tests/support/wine_win.h"

namespace mv::test {
namespace {

// The tray as the job's before-actions found it, and after the run.
struct TrayDuringRun {
  bool animating = false;
  bool framesAdvanced = false;  // a later frame showed within a second
  int pausedIconId = 0;         // while the pause button was down
  bool animatingAfterRun = true;
  int iconIdAfterRun = 0;
};

// The main program with one job copying a file between two test folders; its
// runs are real runs in the program's screens.
class MainProgramRunTray : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    if (IsSkipped()) return;
    for (const std::wstring& folder : {folder1_, folder2_}) ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    WriteFileBytes(folder1_ + L"\\a.txt", "a");
    JobDefinition job;
    job.name = L"Fotos";
    job.dir1 = folder1_;
    job.dir2 = folder2_;
    job.dirDown = true;
    job.showReport = ReportDisplay::Never;
    RecordingJobHooks jobHooks;
    ASSERT_EQ(SaveJob(registry_, jobHooks, job, std::nullopt, {}), JobSaveResult::Saved);
    RegValues(registry_, kProgramKey).SetBool(L"Minimized", true);
    files_.files[L"deutsch"] = {{L"FormMain|Str65", L"L\u00E4uft"}};
  }

  TrayDuringRun RunJobWatchingTheTray() {
    program_ = MakeTestProgram(registry_, clock_, files_, shell_, appData_);
    program_->SetJobRunner([this](const JobRunRequest& request) {
      const RunEnvironment environment(registry_, clock_, request.view, request.state, request.strings,
                                       request.options, hooks_, appData_, ProgramDir());
      ExecuteSynchronisation(environment.Deps(), request.job, request.preview);
    });
    TrayDuringRun seen;
    hooks_.onBeforeActions = [this, &seen](RunState&) {
      TrayIcon& tray = program_->Window().Tray();
      seen.animating = tray.IsAnimating();
      for (int round = 0; round < 50 && !seen.framesAdvanced; ++round) {
        Sleep(20);
        PumpMessages();
        seen.framesAdvanced = tray.Frame() != 0;
      }
      ProgressPanel& progress = program_->RunScreens().Progress();
      progress.pause.SetEnabled(true);
      progress.pause.Click();
      seen.pausedIconId = tray.IconId();
      progress.pause.Click();
    };
    EXPECT_TRUE(program_->Create());
    EXPECT_TRUE(program_->CompleteStartup());
    program_->RunJob(*JobName::Make(L"Fotos"));
    hooks_.onBeforeActions = nullptr;  // it reaches into this frame
    EXPECT_TRUE(hooks_.Called(L"before Fotos")) << "the run ended before its before-actions";
    EXPECT_TRUE(PathExists(folder2_ + L"\\a.txt")) << "the run did not copy";
    seen.animatingAfterRun = program_->Window().Tray().IsAnimating();
    seen.iconIdAfterRun = program_->Window().Tray().IconId();
    return seen;
  }

  std::wstring root_ = MakeTestFolder(L"main_program_run_tray");
  std::wstring folder1_ = root_ + L"eins";
  std::wstring folder2_ = root_ + L"zwei";
  std::wstring appData_ = root_ + L"Daten\\";
  MemoryRegistry registry_;
  TestClock clock_;
  MemoryLanguageFiles files_;
  RecordingShellOpener shell_;
  RecordingRunHooks hooks_;
  std::unique_ptr<MainProgram> program_;
};

TEST_F(MainProgramRunTray, WithTheDefaultOptionTheIconCyclesDuringTheRunAndStopsAtItsEnd) {
  const TrayDuringRun seen = RunJobWatchingTheTray();
  EXPECT_TRUE(seen.animating);
  EXPECT_TRUE(seen.framesAdvanced) << "the frames do not change while the run processes messages";
  EXPECT_EQ(seen.pausedIconId, MV_ICON_TRAY_PAUSED) << "a paused run shows the paused icon";
  EXPECT_FALSE(seen.animatingAfterRun);
  EXPECT_EQ(seen.iconIdAfterRun, MV_ICON_TRAY_NORMAL);
}

TEST_F(MainProgramRunTray, WithTheOptionOffTheIconStandsStill) {
  RegValues(registry_, kProgramKey).SetBool(L"AnimatedIcon", false);
  const TrayDuringRun seen = RunJobWatchingTheTray();
  EXPECT_FALSE(seen.animating);
  EXPECT_FALSE(seen.framesAdvanced);
  EXPECT_EQ(seen.pausedIconId, MV_ICON_TRAY_PAUSED);
  EXPECT_EQ(seen.iconIdAfterRun, MV_ICON_TRAY_NORMAL);
}

}  // namespace
}  // namespace mv::test
