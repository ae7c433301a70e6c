/*
 * Drives the main program's window through its start into the tray, the hand-over message of a
 * second start, power broadcasts during a run, job runs that cannot happen, the preview's exclude
 * commands, the job list's dialogs after a language switch, and the end entry of the log. Each
 * test builds a MainProgram through Start on an in-memory registry, in-memory language files, a
 * test clock and a recording shell opener, after SetUp has written the values the program reads
 * while it is created. Modal dialogs are read by a thread timer that fires inside their own
 * message loop. The timer collects the child texts of the visible window owned by the main window
 * into globals and posts WM_CLOSE, so each dialog ends as cancelled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/jobs/job_filters.h"
#include "app/jobs/job_name.h"
#include "app/jobs/job_values.h"
#include "app/shell/run_guard.h"
#include "app/shell/startup_values.h"
#include "app/shell/ui/main_program_win.h"
#include "common/reg_values.h"
#include "tests/support/file_bytes_win.h"
#include "tests/support/memory_language_files.h"
#include "tests/support/memory_registry.h"
#include "tests/support/recording_shell_opener.h"
#include "tests/support/test_clock.h"
#include "tests/support/ui_test_win.h"
#include "tests/support/wine_win.h"
#include "tests/support/test_main_program_win.h"

namespace mv::test {
namespace {

// The child window texts of the dialog that the main window owns and shows
// when the timer fires; the dialog is then closed, which cancels it.
HWND g_dialogOwner = nullptr;
// These are globals because the timer callback and the enumeration callbacks receive no fixture
// pointer (their LPARAM is 0). TextsOfDialogOpenedBy sets the owner and clears the texts before
// every dialog.
std::vector<std::wstring> g_dialogTexts;

// Only texts that are not empty are kept, and a text longer than the buffer is cut to 511
// characters. It returns TRUE so that every child is visited.
BOOL CALLBACK CollectChildText(HWND child, LPARAM) {
  wchar_t text[512] = {};
  if (GetWindowTextW(child, text, static_cast<int>(std::size(text))) > 0) g_dialogTexts.emplace_back(text);
  return TRUE;
}

// Windows with another owner, or hidden ones, are passed over, so the main window and hidden
// helper windows are never read. Returning FALSE after the first match reads and closes one dialog
// only. WM_CLOSE is posted rather than sent, so the dialog closes when its loop next runs, after
// the enumeration has returned.
BOOL CALLBACK ReadAndCloseOwnedDialog(HWND window, LPARAM) {
  if (GetWindow(window, GW_OWNER) != g_dialogOwner || !IsWindowVisible(window)) return TRUE;
  EnumChildWindows(window, &CollectChildText, 0);
  PostMessageW(window, WM_CLOSE, 0, 0);
  return FALSE;
}

// This runs inside the modal loop that `open` enters, because open() does not return while the
// dialog is up. The timer is killed first, so this single tick is the only attempt and no later
// tick can close another window.
void CALLBACK ReadTheOpenDialogAndCancelIt(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  EnumThreadWindows(GetCurrentThreadId(), &ReadAndCloseOwnedDialog, 0);
}

// The main program on an in-memory registry and language file, with its data
// folder in a test folder.
class MainProgramTest : public UiTest {
 protected:
  // When the base class skips, this returns early and program_ stays null. Minimized keeps the
  // window hidden at start, which the first test checks with IsWindowVisible.
  void SetUp() override {
    UiTest::SetUp();
    if (IsSkipped()) return;
    // The log entries are built from these texts: "Ereignis: " followed by "Programmstart" gives
    // the line the first test searches for, and "Status: " with "Windows" gives the cause of the
    // end.
    files_.files[L"deutsch"] = {{L"FormMain|Str4", L"Zeitpunkt: "}, {L"FormMain|Str5", L"Ereignis: "},
                                {L"FormMain|Str50", L"Programmstart"}, {L"FormMain|Str6", L"Programmende"},
                                {L"FormMain|Str7", L"Status: "},       {L"FormMain|Str8", L"Windows"},
                                {L"FormMain|Str92", L"Sprache w\u00E4hlen"}};
    RegValues(registry_, kProgramKey).SetBool(L"Minimized", true);
  }

  // Create must come before CompleteStartup. The final pump lets messages posted during startup
  // run before the test looks at the window.
  void Start(const std::wstring& commandLine) {
    program_ = std::make_unique<MainProgram>(registry_, clock_, files_, shell_,
                                             TestProgramSetup(appData_, commandLine));
    ASSERT_TRUE(program_->Create());
    ASSERT_TRUE(program_->CompleteStartup());
    PumpMessages();
  }

  HWND Window() { return program_->Window().Handle(); }
  // The texts of the dialog that `open` shows, read while it is open.
  std::vector<std::wstring> TextsOfDialogOpenedBy(const std::function<void()>& open) {
    g_dialogOwner = Window();
    g_dialogTexts.clear();
    SetTimer(nullptr, 0, 50, &ReadTheOpenDialogAndCancelIt);
    open();
    return g_dialogTexts;
  }
  std::string Log() { return ReadFileBytes(appData_ + L"mirrovantica.log"); }

  // This is initialised for each fixture instance, so each test writes its log and logs folder
  // under the folder MakeTestFolder gives.
  std::wstring appData_ = MakeTestFolder(L"main_program") + L"Mirrovantica\\";
  MemoryRegistry registry_;
  TestClock clock_;
  MemoryLanguageFiles files_;
  RecordingShellOpener shell_;
  std::unique_ptr<MainProgram> program_;
};

// With no job in the registry the wizard page is the start page. The registry holds the window
// handle as a 32-bit value, which is cast back through intptr_t to be compared with the real
// handle.
TEST_F(MainProgramTest, StartWithoutJobsWaitsInTheTrayWithTheWizardOpen) {
  Start(L"m.exe");
  const std::optional<std::int32_t> handle = RegValues(registry_, kProgramKey).Int(kHandleValue);
  ASSERT_TRUE(handle.has_value());
  EXPECT_EQ(reinterpret_cast<HWND>(static_cast<std::intptr_t>(*handle)), Window());
  EXPECT_FALSE(IsWindowVisible(Window()));
  EXPECT_EQ(program_->Window().CurrentPage(), PageId::Wizard);
  EXPECT_EQ(program_->Window().buttonLanguage.Text(), L"DE");
  EXPECT_EQ(program_->Window().buttonLanguage.Hint(), L"Sprache w\u00E4hlen");
  EXPECT_EQ(program_->Window().labelVersion.Text().rfind(L"Version ", 0), 0u);
  EXPECT_NE(Log().find("Ereignis: Programmstart"), std::string::npos);
  EXPECT_TRUE(PathExists(appData_ + L"logs"));
}

// The single Direction value is enough to make "Fotos" a job and the job list the start page. A
// handed-over command line without switches shows the window and answers 1, while "/exit" requests
// the end. The final pump lets the messages of the ending run before teardown.
TEST_F(MainProgramTest, ASecondStartShowsTheWindowAndExitEndsTheProgram) {
  registry_.WriteDword(JobKeyPath(*JobName::Make(L"Fotos")), L"Direction", 0);
  Start(L"m.exe");
  EXPECT_EQ(program_->Window().CurrentPage(), PageId::JobList);
  EXPECT_EQ(program_->JobList().JobsInListOrder(), std::vector<std::wstring>{L"Fotos"});
  EXPECT_NE(GetWindowLongW(program_->JobList().Handle(), GWL_STYLE) & WS_VISIBLE, 0) << "the page shows its list";
  registry_.WriteText(kProgramKey, kHandleMsgValue, L"\"C:\\P\\mirrovantica.exe\"");
  EXPECT_EQ(SendMessageW(Window(), kHandOverMessage, 0, 0), 1);
  EXPECT_TRUE(IsWindowVisible(Window()));
  EXPECT_FALSE(program_->EndRequested());

  registry_.WriteText(kProgramKey, kHandleMsgValue, L"m.exe /exit");
  SendMessageW(Window(), kHandOverMessage, 0, 0);
  EXPECT_TRUE(program_->EndRequested());
  PumpMessages();
}

// Setting IsSynchronisation directly marks a run. Both wParam 0 and 1 are answered with the deny
// value, "/visible /exit" is ignored, and only "/cancel" takes effect. Once the flag is cleared,
// the same broadcast answers 1.
TEST_F(MainProgramTest, DuringARunSuspendIsRefusedAndOnlyCancelIsHeard) {
  Start(L"m.exe");
  program_->State().IsSynchronisation = true;
  EXPECT_EQ(SendMessageW(Window(), WM_POWERBROADCAST, 0, 0), kBroadcastQueryDeny);
  EXPECT_EQ(SendMessageW(Window(), WM_POWERBROADCAST, 1, 0), kBroadcastQueryDeny);
  registry_.WriteText(kProgramKey, kHandleMsgValue, L"m.exe /visible /exit");
  SendMessageW(Window(), kHandOverMessage, 0, 0);
  EXPECT_FALSE(IsWindowVisible(Window()));
  EXPECT_FALSE(program_->EndRequested());
  EXPECT_FALSE(program_->State().CancelSynchronisation);
  registry_.WriteText(kProgramKey, kHandleMsgValue, L"m.exe /cancel");
  SendMessageW(Window(), kHandOverMessage, 0, 0);
  EXPECT_TRUE(program_->State().CancelSynchronisation);

  program_->State().IsSynchronisation = false;
  EXPECT_EQ(SendMessageW(Window(), WM_POWERBROADCAST, 0, 0), 1);
}

// SyncsInQueue traced: it goes from 2 to 1 without a runner, then from 1 to 0 while a run is
// marked, and in neither case is the runner called. The power action stays Standby, and the third
// call, with the runner set and no run marked, reaches the runner.
TEST_F(MainProgramTest, AJobThatCannotRunStillCountsItsBatchDown) {
  Start(L"m.exe");
  const JobName job = *JobName::Make(L"Fotos");
  RunState& state = program_->State();
  state.SyncsInQueue = 2;
  state.SelectedPowerAction = PowerAction::Standby;
  program_->RunJob(job);  // no job runner
  EXPECT_EQ(state.SyncsInQueue, 1);

  std::vector<std::wstring> runs;
  program_->SetJobRunner([&runs](const JobRunRequest& request) { runs.push_back(request.job.Text()); });
  state.IsSynchronisation = true;
  program_->RunJob(job);
  state.IsSynchronisation = false;
  EXPECT_TRUE(runs.empty());
  EXPECT_EQ(state.SyncsInQueue, 0);
  EXPECT_EQ(state.SelectedPowerAction, PowerAction::Standby);

  program_->RunJob(job);
  EXPECT_EQ(runs, std::vector<std::wstring>{L"Fotos"});
}

// Dir2 ends in a backslash, so the entries are relative to both roots. "\Urlaub\..." comes from
// the file's detail row and "\Neu\*.*" from the folder. Row 2 stays selected when row 0 is added.
// The result is sorted because only the set of three entries is checked, not the order of writing.
TEST_F(MainProgramTest, ThePreviewsFilterCommandsWriteTheShownJobsExcludeList) {
  const JobName job = *JobName::Make(L"Fotos");
  RegValues(registry_, JobKeyPath(job)).SetText(jv::Dir1, L"C:\\Bilder");
  RegValues(registry_, JobKeyPath(job)).SetText(jv::Dir2, L"E:\\Kopie\\");
  Start(L"m.exe");
  PreviewLists lists;
  lists.AddFileToCopy(L"E:\\Kopie\\Urlaub\\a.jpg", L"C:\\Bilder\\Urlaub\\a.jpg", 2, false, L"", L"1 KB");
  lists.AddFolderToCreate(L"E:\\Kopie\\Neu\\", L"C:\\Bilder\\Neu\\", 2);
  program_->State().CurrentJob = job.Text();
  program_->RunScreens().ShowPreview(lists);
  PreviewPanel& preview = program_->RunScreens().Preview();
  VirtualListView& rows = preview.ListOf(PreviewList::New);
  // Sorted: the folder, the file, the file's detail row (which stands for the file).
  rows.SetRowSelected(2, true);
  preview.menu.Find(L"MenuPreviewExcludeTree")->onClick();
  rows.SetRowSelected(0, true);
  preview.menu.Find(L"MenuPreviewExcludeFolder")->onClick();

  std::vector<std::wstring> excluded = ReadFilterList(registry_, job, FilterList::Exclude);
  std::sort(excluded.begin(), excluded.end());
  EXPECT_EQ(excluded, (std::vector<std::wstring>{L"\\Neu\\*.*", L"\\Urlaub\\*", L"\\Urlaub\\*.*"}));
  program_->RunScreens().ShowIdle();  // the panel forgets the lists before they go
}

// Each round loads a language and then, for each dialog, selects the first job, opens the dialog,
// reads its texts and cancels it. The expected prompt must be among the child texts.
TEST_F(MainProgramTest, TheJobListsDialogsShowTheLanguageChosenLast) {
  files_.files[L"english"] = {
      {L"FormGroups|LabelGroups_Caption", L"Choose a group."},
      {L"FormRenameGroup|LabelPrompt_Caption", L"New group name:"},
      {L"FormInactive|LabelInactive_Caption", L"Deactivate until when?"},
  };
  registry_.WriteDword(JobKeyPath(*JobName::Make(L"Fotos")), L"Direction", 0);
  Start(L"m.exe");
  JobListCommands& commands = program_->JobList().Commands();
  const std::function<void()> openDialog[] = {[&] { commands.AssignGroup(); }, [&] { commands.RenameGroup(); },
                                              [&] { commands.ToggleInactive(false); }};
  struct Round {
    const wchar_t* language;
    std::wstring prompts[3];  // a text of each dialog, in the order of openDialog
  };
  // German first, so that each dialog exists before the switch.
  const Round rounds[] = {
      {L"deutsch",
       {L"Bitte w\u00E4hlen Sie eine Gruppe, der der Auftrag zugewiesen werden soll oder geben Sie eine neue "
        L"Gruppenbezeichnung ein.",
        L"Bitte geben Sie den neuen Namen der Gruppe ein:",
        L"Bitte geben Sie an, bis zu welchem Zeitpunkt die gew\u00E4hlten Auftr\u00E4ge deaktiviert werden sollen."}},
      {L"english", {L"Choose a group.", L"New group name:", L"Deactivate until when?"}},
  };
  for (const Round& round : rounds) {
    // Load answers with the name of the language it loaded, which must equal the one asked for.
    ASSERT_EQ(program_->Language().Load(round.language), round.language);
    for (std::size_t dialog = 0; dialog < std::size(openDialog); ++dialog) {
      SCOPED_TRACE(testing::Message() << "dialog " << dialog << " after loading " << round.language);
      // The selection is set before every dialog because the commands act on the selected jobs,
      // and a cancelled dialog leaves that selection uncertain.
      program_->JobList().Model().SelectOnly(0);
      const std::vector<std::wstring> texts = TextsOfDialogOpenedBy(openDialog[dialog]);
      EXPECT_NE(std::find(texts.begin(), texts.end(), round.prompts[dialog]), texts.end());
    }
  }
  // Group stays unwritten because every dialog was closed through WM_CLOSE.
  EXPECT_EQ(registry_.ReadText(JobKeyPath(*JobName::Make(L"Fotos")), L"Group"), std::nullopt)
      << "cancelled dialogs change nothing";
}

// IsShutdown names Windows' shutdown as the cause. Calling Shutdown twice checks that it writes
// the entry once: find equal to rfind means a single occurrence, and the next check proves there
// is one.
TEST_F(MainProgramTest, TheEndEntryIsWrittenOnceWithItsCause) {
  Start(L"m.exe");
  program_->State().IsShutdown = true;
  program_->Shutdown();
  program_->Shutdown();
  const std::string log = Log();
  EXPECT_EQ(log.find("Ereignis: Programmende"), log.rfind("Ereignis: Programmende"));
  EXPECT_NE(log.find("Ereignis: Programmende"), std::string::npos);
  EXPECT_NE(log.find("Status: Windows"), std::string::npos) << "the cause is Windows' shutdown";
}

// With Logfile off, not even the start entry is written, so the file never comes into being.
TEST_F(MainProgramTest, WithLoggingOffNoEntriesAreWritten) {
  RegValues(registry_, kProgramKey).SetBool(L"Logfile", false);
  Start(L"m.exe");
  program_->Shutdown();
  EXPECT_FALSE(PathExists(appData_ + L"mirrovantica.log"));
}

}  // namespace
}  // namespace mv::test
