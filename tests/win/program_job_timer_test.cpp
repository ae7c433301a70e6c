/*
 * Runs the main program with its job timer on an in-memory registry, language file, test clock and
 * shell opener, with one job, "Fotos", set to a two-minute interval. Start creates the program and
 * installs a job runner. The runner records each run with the timer's switch, the job's status and
 * the queue count at that moment. Start then builds the ProgramJobTimer and points g_dialog at its
 * dialog before CompleteStartup, which may already show it. A 50 ms thread timer answers that
 * dialog from inside its modal loop. Ticks come either from RunTick by hand or from the window
 * timer while RunLoopUntil pumps messages.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/jobs/job_name.h"
#include "app/jobs/job_values.h"
#include "app/shell/startup_values.h"
#include "app/shell/ui/main_program_win.h"
#include "app/shell/ui/program_job_timer.h"
#include "common/reg_values.h"
#include "tests/support/file_write_win.h"
#include "tests/support/memory_language_files.h"
#include "tests/support/memory_registry.h"
#include "tests/support/recording_shell_opener.h"
#include "tests/support/test_clock.h"
#include "tests/support/ui_test_win.h"
#include "tests/support/wine_win.h"
#include "tests/support/test_main_program_win.h"

namespace mv::test {
namespace {

// What the user does in the confirmation dialog while it is shown; runs from
// a timer inside the dialog's modal loop.
StartQuestionForm* g_dialog = nullptr;
std::function<void(StartQuestionForm&)> g_answer;
int g_questions = 0;

// A TIMERPROC gets no pointer to the test, so the dialog, the answer and the count of questions
// live in globals. Thread timers fire from any loop that pumps this thread's messages, including
// the dialog's modal loop. An absent or hidden dialog is ignored; a shown one gets the answer and
// is closed with OK.
void CALLBACK AnswerShownDialog(HWND, UINT, UINT_PTR, DWORD) {
  if (!g_dialog || !IsWindowVisible(g_dialog->Handle())) return;
  ++g_questions;
  if (g_answer) g_answer(*g_dialog);
  g_dialog->buttonOk.Click();
}

// The main program with its job timer, started as the entry point starts it,
// on an in-memory registry and language file. Runs are recorded.
class ProgramJobTimerTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    if (IsSkipped()) return;
    files_.files[L"deutsch"] = {{L"FormMain|Str18", L"< Min.>"},
                                {L"FormMain|Str64", L"Manuell"},
                                {L"FormMain|Str65", L"Wird durchgef\u00FChrt..."},
                                {L"FormMain|Str66", L"Auftrag '"},
                                {L"FormMain|Str67", L"' ist dran."},
                                {L"FormConfirm|RadioLater_Caption", L"Sp\u00E4ter"}};
    // The program starts minimized and without a log file. The interval of 2 is what the status
    // shows at start as "2 Min.".
    RegValues(registry_, kProgramKey).SetBool(L"Minimized", true);
    RegValues(registry_, kProgramKey).SetBool(L"Logfile", false);
    Job().SetBool(jv::IntEnabled, true);
    Job().SetInt(jv::Intervall, 2);
    // This timer has no window, so it fires only while this thread pumps messages.
    answerTimer_ = SetTimer(nullptr, 0, 50, &AnswerShownDialog);
  }
  // g_dialog is cleared before the job timer it points into is destroyed, and the job timer goes
  // before the program it was built on.
  void TearDown() override {
    if (answerTimer_) KillTimer(nullptr, answerTimer_);
    g_dialog = nullptr;
    jobTimer_.reset();
    program_.reset();
  }

  RegValues Job() { return RegValues(registry_, JobKeyPath(*JobName::Make(L"Fotos"))); }

  // Starts the program; `answer` is what the user does in the confirmation dialog.
  void Start(const std::wstring& commandLine, UINT tickMs, std::function<void(StartQuestionForm&)> answer = {}) {
    program_ = std::make_unique<MainProgram>(registry_, clock_, files_, shell_,
                                             TestProgramSetup(appData_, commandLine));
    // The runner reads jobTimer_, so a run must not happen before jobTimer_ is set below.
    program_->SetJobRunner([this](const JobRunRequest& request) {
      runs_.push_back(request.job.Text());
      timerOnDuringRun_.push_back(jobTimer_->Timer().IsEnabled());
      statusDuringRun_.push_back(Status());
      queuedDuringRun_.push_back(request.state.SyncsInQueue);
    });
    ASSERT_TRUE(program_->Create());
    jobTimer_ = std::make_unique<ProgramJobTimer>(*program_, registry_, clock_, tickMs);
    g_dialog = &jobTimer_->Confirm();
    g_answer = std::move(answer);
    g_questions = 0;
    ASSERT_TRUE(program_->CompleteStartup());
    PumpMessages();
  }

  std::wstring Status() {
    const JobListModel& list = program_->JobList().Model();
    const auto entry = list.Find(L"Fotos");
    return entry ? list.Entries()[*entry].status : L"(no entry)";
  }

  // Lets the program's message loop run until `done` or `limitMs` have passed.
  bool RunLoopUntil(const std::function<bool()>& done, ULONGLONG limitMs = 5000) {
    // Waits up to 20 ms at a time for input, pumps what arrived, and returns done()'s last answer.
    // With a condition that is never true, it simply keeps the loop running for limitMs.
    const ULONGLONG end = GetTickCount64() + limitMs;
    while (!done() && GetTickCount64() < end) {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
      PumpMessages();
    }
    return done();
  }

  std::wstring appData_ = MakeTestFolder(L"program_job_timer") + L"Mirrovantica\\";
  MemoryRegistry registry_;
  TestClock clock_{{.date = At(2026, 12, 14, 12, 0, 5)}};
  MemoryLanguageFiles files_;
  RecordingShellOpener shell_;
  std::unique_ptr<MainProgram> program_;
  std::unique_ptr<ProgramJobTimer> jobTimer_;
  UINT_PTR answerTimer_ = 0;
  std::vector<std::wstring> runs_;
  std::vector<bool> timerOnDuringRun_;
  std::vector<std::wstring> statusDuringRun_;
  std::vector<int> queuedDuringRun_;
};

// A 60-second interval keeps the window timer from firing, so each tick here is run by hand. From
// 2 the countdown goes 1, then 0; the next tick starts the job and counts again from 2, then 1.
// The queue count, set to 3 beforehand, is 0 during the run, and the timer is off only while the
// run lasts.
TEST_F(ProgramJobTimerTest, TheTimersTicksCountAnIntervalJobDownAndStartItAtZero) {
  Start(L"m.exe", 60000);
  EXPECT_EQ(Status(), L"2 Min.") << "the status column shows the countdown from the start";
  EXPECT_TRUE(jobTimer_->Timer().IsEnabled());

  // The ticks of a minute, as the timer runs them.
  std::vector<std::wstring> statuses;
  program_->State().SyncsInQueue = 3;
  for (int tick = 0; tick < 4; ++tick) {
    jobTimer_->Timer().RunTick();
    statuses.push_back(Status());
  }
  EXPECT_EQ(statuses, (std::vector<std::wstring>{L"1 Min.", L"0 Min.", L"2 Min.", L"1 Min."}));
  EXPECT_EQ(runs_, std::vector<std::wstring>{L"Fotos"});
  EXPECT_EQ(timerOnDuringRun_, std::vector<bool>{false}) << "the timer is off while its tick runs the job";
  EXPECT_EQ(statusDuringRun_, std::vector<std::wstring>{L"Wird durchgef\u00FChrt..."});
  EXPECT_EQ(queuedDuringRun_, std::vector<int>{0});
  EXPECT_TRUE(jobTimer_->Timer().IsEnabled()) << "on again after the tick";
  EXPECT_EQ(Job().Int(jv::IntervallRest), 2) << "the number shown before the last tick";
}

TEST_F(ProgramJobTimerTest, TheWindowTimerDrivesTheTicksAndTheSwitchStopsThem) {
  Start(L"m.exe", 30);
  ASSERT_TRUE(RunLoopUntil([this] { return !runs_.empty(); })) << "no run within the time allowed";
  EXPECT_EQ(runs_.front(), L"Fotos");

  // The program's switch (a run from the list, the wizard) stops the ticks.
  program_->SetJobTimerEnabled(false);
  const std::wstring stopped = Status();
  const std::size_t runsWhenStopped = runs_.size();
  // 300 ms with a 30 ms timer covers ten intervals in which a running timer would have ticked.
  RunLoopUntil([] { return false; }, 300);  // ten intervals
  EXPECT_EQ(Status(), stopped);
  EXPECT_EQ(runs_.size(), runsWhenStopped);
  EXPECT_FALSE(jobTimer_->Timer().IsEnabled());
}

TEST_F(ProgramJobTimerTest, SwitchingOnTheRunningTimerDoesNotPutItsTickOff) {
  Start(L"m.exe", 200);
  // A start outside the timer switches it on when it is done; that happens
  // here more often than the timer's interval.
  const bool ran = RunLoopUntil(
      [this] {
        // This is called on each pass, every 20 ms or less. If switching on restarted the 200 ms
        // interval, no tick would ever come and the 3-second limit would run out.
        program_->SetJobTimerEnabled(true);
        return !runs_.empty();
      },
      3000);
  EXPECT_TRUE(ran) << "the ticks kept being put off";
}

TEST_F(ProgramJobTimerTest, AShortcutsStartOfAJobThatAsksFirstWaitsForTheAnswer) {
  Job().SetBool(jv::Confirm, true);
  std::wstring laterCaption;
  // The answer picks the "later" choice and the combo's second entry. The checks show that this
  // postpones the job by 15 minutes without running it: NextSync is the clock's time plus 15 / (24
  // * 60) of a day.
  Start(L"m.exe /start Fotos", 60000, [&](StartQuestionForm& dialog) {
    laterCaption = dialog.radioLater.Text();
    SendMessageW(dialog.radioLater.Handle(), BM_CLICK, 0, 0);
    dialog.comboLater.Select(1);
  });
  EXPECT_EQ(g_questions, 1);
  EXPECT_EQ(laterCaption, L"Sp\u00E4ter") << "the dialog speaks the program's language";
  EXPECT_TRUE(runs_.empty());
  EXPECT_EQ(Status(), L"15 Min.");
  const std::optional<double> nextSync = Job().Date(jv::NextSync);
  ASSERT_TRUE(nextSync);
  EXPECT_NEAR(*nextSync, clock_.Now() + 15.0 / (24 * 60), 1e-6);
  EXPECT_EQ(Job().Bool(jv::Confirm), true);
  EXPECT_TRUE(jobTimer_->Timer().IsEnabled()) << "started again after the command line's jobs";

  // A second start hands "/start" over: asked again; now run, and never ask again.
  g_answer = [](StartQuestionForm& dialog) { dialog.checkNoShow.SetChecked(true); };
  // The command line goes into the registry value before the hand-over message is sent.
  // SendMessageW returns only after the dialog has been answered, so the counts are final.
  registry_.WriteText(kProgramKey, kHandleMsgValue, L"m.exe /start Fotos");
  SendMessageW(program_->Window().Handle(), kHandOverMessage, 0, 0);
  EXPECT_EQ(g_questions, 2);
  EXPECT_EQ(runs_, std::vector<std::wstring>{L"Fotos"});
  EXPECT_EQ(Job().Bool(jv::Confirm), false);

  // Without "Confirm" the next hand-over runs at once.
  SendMessageW(program_->Window().Handle(), kHandOverMessage, 0, 0);
  // The registry value is not written again before this hand-over, and no question is asked.
  EXPECT_EQ(g_questions, 2);
  EXPECT_EQ(runs_, (std::vector<std::wstring>{L"Fotos", L"Fotos"}));
}

TEST_F(ProgramJobTimerTest, AChangeInAWatchedFolderReachesTheJobListAndTheNextTickStartsTheJob) {
  files_.files[L"deutsch"][L"FormMain|Str272"] = L"Wartet auf \u00C4nderung";
  files_.files[L"deutsch"][L"FormMain|Str275"] = L"\u00C4nderung erkannt";
  const std::wstring watched = MakeTestFolder(L"program_job_timer_watch") + L"Ordner1";
  ASSERT_TRUE(CreateDirectoryW(watched.c_str(), nullptr));
  // The interval is off and only Folder 1 is watched, without subfolders, so the job can start
  // only through the folder watcher.
  Job().SetBool(jv::IntEnabled, false);
  Job().SetText(jv::Dir1, watched);
  Job().SetBool(jv::SubDirs, false);
  Job().SetBool(jv::DwCheckDir1, true);
  Job().SetBool(jv::DwCheckDir2, false);
  Start(L"m.exe", 60000);
  EXPECT_EQ(Status(), L"Wartet auf \u00C4nderung");
  jobTimer_->Timer().RunTick();
  EXPECT_TRUE(runs_.empty()) << "no change yet";

  RunLoopUntil([] { return false; }, 300);  // the watcher arms its notification
  WriteFileBytes(watched + L"\\neu.txt", "x");
  ASSERT_TRUE(RunLoopUntil([this] { return Status() == L"\u00C4nderung erkannt"; })) << "status: " << Status();
  EXPECT_EQ(Job().Bool(jv::DwCheckFired), true);
  // The change only marks the job through DwCheckFired; the run itself comes with the next tick,
  // run by hand.
  EXPECT_TRUE(runs_.empty()) << "the job waits for the job timer";

  jobTimer_->Timer().RunTick();
  EXPECT_EQ(runs_, std::vector<std::wstring>{L"Fotos"});
  EXPECT_EQ(statusDuringRun_, std::vector<std::wstring>{L"Wird durchgef\u00FChrt..."});
}

}  // namespace
}  // namespace mv::test
