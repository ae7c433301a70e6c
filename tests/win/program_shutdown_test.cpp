/*
 * Tests how the main program answers the end of the Windows session. Without a shutdown job, it
 * saves its settings and logs the end before answering that Windows may go on. With a shutdown
 * job, it holds the session, stops the job timer and runs the job later from its own timer before
 * ending. A synchronisation already running keeps the session until the run's hooks withdraw the
 * block and end the program. The fixture builds the program, its job timer and the shutdown
 * handler in the entry point's order, on a registry that logs every write. A last test calls the
 * shutdown block reason functions directly.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/jobs/job_name.h"
#include "app/jobs/job_values.h"
#include "app/shell/program_run_hooks_win.h"
#include "app/shell/shutdown_block_reason_win.h"
#include "app/shell/startup_values.h"
#include "app/shell/ui/main_program_win.h"
#include "app/shell/ui/program_job_timer.h"
#include "app/shell/ui/program_shutdown.h"
#include "common/reg_values.h"
#include "tests/support/file_bytes_win.h"
#include "tests/support/memory_language_files.h"
#include "tests/support/memory_registry.h"
#include "tests/support/recording_registry.h"
#include "tests/support/recording_shell_opener.h"
#include "tests/support/test_clock.h"
#include "tests/support/ui_test_win.h"
#include "tests/support/wine_win.h"
#include "tests/support/test_main_program_win.h"

namespace mv::test {
namespace {

// The main program with its job timer and its answer to the end of the
// Windows session, made as the entry point makes them, on an in-memory
// registry that records its writes. Runs are recorded.
class ProgramShutdownTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    if (IsSkipped()) return;
    // In-memory language strings supply the texts the program logs; EndEntries looks for Str7
    // followed by Str8.
    files_.files[L"deutsch"] = {{L"FormMain|Str1", L"Es l\u00E4uft eine Synchronisation."},
                                {L"FormMain|Str5", L"Ereignis: "},
                                {L"FormMain|Str6", L"Programmende"},
                                {L"FormMain|Str7", L"Status: "},
                                {L"FormMain|Str8", L"Windows-Ende"},
                                {L"FormMain|Str65", L"L\u00E4uft"}};
    // These writes go to the plain memory registry, so they never show in the recorded log.
    RegValues(memory_, kProgramKey).SetBool(L"Minimized", true);
    // One job with its interval enabled; tests that need a shutdown job turn that on as well.
    Job().SetBool(jv::IntEnabled, true);
    Job().SetInt(jv::Intervall, 30);
  }
  void TearDown() override {
    // The shutdown handler and job timer are built from the program and its timer, so they are
    // destroyed first.
    shutdown_.reset();
    jobTimer_.reset();
    program_.reset();
  }

  // The registry values of the job "Fotos", read and written directly in memory.
  RegValues Job() { return RegValues(memory_, JobKeyPath(*JobName::Make(L"Fotos"))); }

  void Start() {
    program_ = std::make_unique<MainProgram>(registry_, clock_, files_, shell_, TestProgramSetup(appData_));
    // Runs are only recorded, as the job name and the queue count, for example "Fotos queue 1".
    program_->SetJobRunner([this](const JobRunRequest& request) {
      runs_.push_back(request.job.Text() + L" queue " + std::to_wstring(request.state.SyncsInQueue));
    });
    ASSERT_TRUE(program_->Create());
    // The job timer needs the created program, and the shutdown handler needs that timer, so the
    // order here cannot change.
    jobTimer_ = std::make_unique<ProgramJobTimer>(*program_, registry_, clock_);
    shutdown_ = std::make_unique<ProgramShutdown>(*program_, jobTimer_->Timer(), hooks_, registry_, clock_);
    ASSERT_TRUE(program_->CompleteStartup());
    PumpMessages();
    // Clearing the log makes WritesOf count only writes caused by the test itself.
    registry_.log.clear();
  }

  LRESULT Send(UINT message, WPARAM wParam = 0) {
    // Every message carries ENDSESSION_LOGOFF as lParam; for WM_ENDSESSION, wParam tells whether
    // the session really ends. SendMessageW returns the window procedure's answer.
    return SendMessageW(program_->Window().Handle(), message, wParam, ENDSESSION_LOGOFF);
  }
  // Lets the program's message loop run until `done` or `limitMs` have passed.
  bool RunLoopUntil(const std::function<bool()>& done, ULONGLONG limitMs) {
    const ULONGLONG end = GetTickCount64() + limitMs;
    while (!done() && GetTickCount64() < end) {
      // Waits up to 20 ms for input instead of spinning, then pumps, so timer messages reach the
      // program.
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
      PumpMessages();
    }
    // Checked once more, so a condition met in the last round still counts.
    return done();
  }
  // Counts logged writes whose last part after a '|' equals the value name. For example
  // "…|MainWidth" counts, while "…|XMainWidth" does not, because the character before the match
  // must be '|'. The size check keeps that index in range.
  std::size_t WritesOf(const std::wstring& value) const {
    return std::count_if(registry_.log.begin(), registry_.log.end(), [&](const std::wstring& write) {
      return write.size() > value.size() && write.compare(write.size() - value.size(), value.size(), value) == 0 &&
             write[write.size() - value.size() - 1] == L'|';
    });
  }
  std::size_t EndEntries() {
    // The log in the app-data folder is read as narrow bytes, and every occurrence of the end
    // entry is counted.
    const std::string log = ReadFileBytes(appData_ + L"mirrovantica.log");
    std::size_t count = 0;
    for (std::size_t at = log.find("Status: Windows-Ende"); at != std::string::npos;
         at = log.find("Status: Windows-Ende", at + 1))
      ++count;
    return count;
  }

  std::wstring appData_ = MakeTestFolder(L"program_shutdown") + L"Mirrovantica\\";
  MemoryRegistry memory_;
  // Wraps the memory registry, so every write the program makes is logged.
  RecordingRegistry registry_{memory_};
  TestClock clock_{{.date = At(2026, 12, 14, 12, 0, 5)}};  // a Monday
  MemoryLanguageFiles files_;
  RecordingShellOpener shell_;
  ProgramRunHooks hooks_{registry_, clock_};
  std::unique_ptr<MainProgram> program_;
  std::unique_ptr<ProgramJobTimer> jobTimer_;
  std::unique_ptr<ProgramShutdown> shutdown_;
  std::vector<std::wstring> runs_;
};

TEST_F(ProgramShutdownTest, WithoutAShutdownJobTheAnswerLetsWindowsGoOnAndEverythingIsSavedOnce) {
  Start();
  // An answer of 1 lets Windows go on; the program has already asked to end and stopped the job
  // timer.
  EXPECT_EQ(Send(WM_QUERYENDSESSION), 1);
  EXPECT_TRUE(program_->EndRequested());
  EXPECT_TRUE(program_->State().IsShutdown);
  EXPECT_FALSE(jobTimer_->Timer().IsEnabled());
  // Saved before the answer went back: Windows may end the process then.
  EXPECT_EQ(WritesOf(L"MainWidth"), 1u);
  EXPECT_EQ(WritesOf(L"Column1"), 1u);
  EXPECT_EQ(EndEntries(), 1u);

  // Windows' WM_ENDSESSION and the entry point's end after the message loop.
  EXPECT_EQ(Send(WM_ENDSESSION, TRUE), 0);
  // The entry point's own end after the message loop must not save or log a second time.
  program_->Shutdown();
  EXPECT_EQ(WritesOf(L"MainWidth"), 1u) << "nothing is written twice";
  EXPECT_EQ(EndEntries(), 1u);
  EXPECT_TRUE(runs_.empty());
}

TEST_F(ProgramShutdownTest, AShutdownJobHoldsWindowsUpRunsOnTheShutdownTimerAndEndsTheProgram) {
  Job().SetBool(jv::ShutdownEnabled, true);
  Start();
  // An answer of 0 holds the session up, and the job timer is stopped so it cannot start runs of
  // its own.
  EXPECT_EQ(Send(WM_QUERYENDSESSION), 0);
  EXPECT_FALSE(jobTimer_->Timer().IsEnabled());
  EXPECT_EQ(Send(WM_QUERYENDSESSION), 0) << "a second query before the next tick";
  // FALSE means the session does not end, so nothing is saved yet.
  EXPECT_EQ(Send(WM_ENDSESSION, FALSE), 0);
  EXPECT_TRUE(runs_.empty()) << "the job runs from the timer, after the answer";
  EXPECT_EQ(WritesOf(L"MainWidth"), 0u) << "the session does not end yet";

  // The shutdown timer runs the job and then ends the program; the wait gives up after 5000 ms.
  ASSERT_TRUE(RunLoopUntil([this] { return program_->EndRequested(); }, 5000)) << "the program did not end";
  EXPECT_EQ(runs_, std::vector<std::wstring>{L"Fotos queue 1"}) << "the one job of the batch, once";
}

TEST_F(ProgramShutdownTest, ARunInProgressKeepsTheSessionUntilItsEndEndsTheProgram) {
  Job().SetBool(jv::ShutdownEnabled, true);
  Start();
  // Marks a run as in progress, as a synchronisation would.
  program_->State().IsSynchronisation = true;
  EXPECT_EQ(Send(WM_QUERYENDSESSION), 0);
  // The job timer stays enabled and no shutdown job starts while the run is going.
  EXPECT_TRUE(jobTimer_->Timer().IsEnabled()) << "the run's end decides, not the shutdown jobs";
  RunLoopUntil([] { return false; }, 1500);  // longer than the shutdown timer's interval
  EXPECT_TRUE(runs_.empty());
  EXPECT_FALSE(program_->EndRequested());

  // The end of the run's batch, as the run calls its hooks.
  program_->State().IsSynchronisation = false;
  hooks_.WithdrawShutdownBlockReason();
  hooks_.EndApplication();
  EXPECT_TRUE(program_->EndRequested());
}

using ShutdownBlockReasonTest = UiTest;

// The shutdown block reason functions are found and reach the system, checked through their result
// or last error.
TEST_F(ShutdownBlockReasonTest, TheFunctionsAreFoundInUser32AndCalled) {
  // A plain STATIC window serves as the owner of the block reason.
  const HWND window = CreateWindowExW(0, L"STATIC", L"Mirrovantica", WS_OVERLAPPED, 0, 0, 100, 100, nullptr,
                                      nullptr, GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(window, nullptr);
  // The last error is cleared before each call, so the value read afterwards belongs to that call.
  SetLastError(0);
  const bool created = CreateShutdownBlockReason(window, L"Es l\u00E4uft eine Synchronisation.");
  const DWORD createError = GetLastError();
  SetLastError(0);
  const bool destroyed = DestroyShutdownBlockReason(window);
  const DWORD destroyError = GetLastError();
  if (RunningUnderWine()) {
    // Wine has both functions but answers every call with "not implemented";
    // that error shows the call reached them.
    EXPECT_EQ(createError, static_cast<DWORD>(ERROR_CALL_NOT_IMPLEMENTED));
    EXPECT_EQ(destroyError, static_cast<DWORD>(ERROR_CALL_NOT_IMPLEMENTED));
  } else {
    EXPECT_TRUE(created);
    EXPECT_TRUE(destroyed);
  }
  // Only reached when the window was made, since the assert above ends the test otherwise.
  DestroyWindow(window);
}

}  // namespace
}  // namespace mv::test
