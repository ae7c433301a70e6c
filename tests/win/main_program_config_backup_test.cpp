// The configuration's backup and restore in the running program, as the
// options page's "Sichern" and "Wiederherstellen" start them: the registry
// editor's command lines, the job timer and tray images around a restore,
// everything the program reads from the registry reloaded after it, and a
// real export and import by the prefix's registry editor.

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/jobs/job_name.h"
#include "app/jobs/job_values.h"
#include "app/shell/config_backup_commands.h"
#include "app/shell/ui/main_program_win.h"
#include "common/messages.h"
#include "common/reg_values.h"
#include "common/registry_win.h"
#include "tests/support/memory_language_files.h"
#include "tests/support/recording_run_hooks.h"
#include "tests/support/recording_shell_opener.h"
#include "tests/support/test_clock.h"
#include "tests/support/test_main_program_win.h"
#include "tests/support/ui_test_win.h"
#include "tests/support/wine_win.h"

namespace mv::test {
namespace {

// Answers the dialogs with prepared files; nothing stands for "Abbrechen".
class AnsweredFileDialogs final : public ConfigFileDialogs {
 public:
  // Counts the question, runs onAsk so a test can inspect the program while the dialog would be
  // open, then returns the prepared file. An empty optional plays the part of a cancelled dialog.
  std::optional<std::wstring> ChooseBackupFile() override {
    ++backupAsked;
    if (onAsk) onAsk();
    return backupFile;
  }
  // Works like the backup question, with its own counter and its own prepared file.
  std::optional<std::wstring> ChooseRestoreFile() override {
    ++restoreAsked;
    if (onAsk) onAsk();
    return restoreFile;
  }

  std::optional<std::wstring> backupFile;
  std::optional<std::wstring> restoreFile;
  int backupAsked = 0;
  int restoreAsked = 0;
  // Empty by default. The tests set it to sample the job timer and the tray state at the moment of
  // the question.
  std::function<void()> onAsk;
};

// Returns the Windows folder as GetWindowsDirectoryW reports it, which the backup test uses to
// build the expected full path of regedit.exe.
std::wstring WindowsFolder() {
  wchar_t folder[MAX_PATH] = {};
  GetWindowsDirectoryW(folder, MAX_PATH);
  return folder;
}

void AddJob(Registry& registry, const wchar_t* name) {
  // Writing the Name value creates the job's key, and that key is what the program's job list
  // finds.
  RegValues(registry, JobKeyPath(*JobName::Make(name))).SetText(jv::Name, name);
}

// The export runs beside the program: it is done when the file exists and
// the registry editor no longer holds it open.
bool WaitForExport(const std::wstring& file) {
  // Polls every 100 ms, for about 30 seconds at most.
  for (int round = 0; round < 300; ++round) {
    // With a share mode of 0 the open fails while the registry editor still holds the file, so a
    // successful open means the editor has let go of it.
    const HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
      LARGE_INTEGER size{};
      GetFileSizeEx(handle, &size);
      CloseHandle(handle);
      // An existing but empty file counts as not yet written, and polling goes on.
      if (size.QuadPart > 0) return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

// Runs on the prefix's own registry, which the registry editor exports and imports.
class MainProgramConfigBackupTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    if (IsSkipped()) return;
    // The tests use the prefix's real registry, so the program's key is wiped first to start from
    // a known state. A failed delete stops the test.
    ASSERT_TRUE(registry_.DeleteTree(kProgramKey));
    RegValues settings(registry_, kProgramKey);
    settings.SetBool(L"Minimized", true);
    settings.SetText(kLanguageValue, L"deutsch");
    // Both languages carry the new job name, so after a restore this string shows which language
    // was reloaded.
    files_.files[L"deutsch"] = {{L"FormMain|Str52", L"Neuer Auftrag"}};
    files_.files[L"english"] = {{L"FormMain|Str52", L"New job"}};
    AddJob(registry_, L"Alpha");
  }
  void TearDown() override {
    // The program is destroyed before its key is deleted. The delete is skipped when SetUp
    // returned early.
    program_.reset();
    if (!IsSkipped()) registry_.DeleteTree(kProgramKey);
  }

  void Start() {
    program_ = std::make_unique<MainProgram>(registry_, clock_, files_, shell_, TestProgramSetup(appData_));
    // Records every switch of the job timer. The last entry tells whether the timer is now
    // running.
    program_->SetJobTimerSwitch([this](bool running) { timerSwitches_.push_back(running); });
    ASSERT_TRUE(program_->Create());
    ASSERT_TRUE(program_->CompleteStartup());
    PumpMessages();
    // The dialogs are swapped in after start-up, and only backup and restore use them.
    program_->ConfigBackup().UseFileDialogs(dialogs_);
  }
  // Tests that do not call this start the real registry editor, which the last test relies on. The
  // other tests record the starts instead.
  void RecordStarts() { program_->ConfigBackup().UseProgramStarter(programs_); }
  std::vector<std::wstring> ListedJobs() { return program_->JobList().JobsInListOrder(); }
  // Answers false while no switch has been recorded.
  bool JobTimerStarted() const { return !timerSwitches_.empty() && timerSwitches_.back(); }
  TrayIconSet TrayImages() { return program_->Window().Tray().Images(); }

  std::wstring folder_ = MakeTestFolder(L"main_program_config_backup");
  std::wstring appData_ = folder_ + L"Daten\\";
  Win32Registry registry_;
  TestClock clock_;
  MemoryLanguageFiles files_;
  RecordingShellOpener shell_;
  AnsweredFileDialogs dialogs_;
  RecordingProgramStarter programs_;
  std::vector<bool> timerSwitches_;
  std::unique_ptr<MainProgram> program_;
};

TEST_F(MainProgramConfigBackupTest, BackupStoresTheOptionsAndExportsTheProgramsKeyWithoutWaiting) {
  Start();
  RecordStarts();
  // BufferSize is removed so the test can see Backup store the options before it asks for a file.
  registry_.DeleteValue(kProgramKey, L"BufferSize");
  ASSERT_FALSE(registry_.ValueExists(kProgramKey, L"BufferSize"));

  dialogs_.backupFile = std::nullopt;
  program_->ConfigBackup().Backup();
  EXPECT_EQ(dialogs_.backupAsked, 1);
  EXPECT_TRUE(programs_.started.empty()) << "a cancelled dialog starts nothing";
  EXPECT_EQ(registry_.ReadDword(kProgramKey, L"BufferSize"), 1024u) << "the options are stored before the dialog";

  const std::wstring file = folder_ + L"Meine Sicherung.reg";
  dialogs_.backupFile = file;
  program_->ConfigBackup().Backup();
  ASSERT_EQ(programs_.started.size(), 1u);
  const RecordingProgramStarter::Started& started = programs_.started[0];
  EXPECT_EQ(started.file, WindowsFolder() + L"\\regedit.exe");
  // The export names the file and the program's whole key, each in quotes, since the file name
  // contains a space.
  EXPECT_EQ(started.params, L"/E \"" + file + L"\" \"HKEY_CURRENT_USER\\Software\\KORVEX\\Mirrovantica\"");
  EXPECT_EQ(started.window, ProgramWindow::Normal);
  // The backup does not wait for the editor to finish, which is why the last test has to poll for
  // the file.
  EXPECT_EQ(started.wait, ProgramWait::NoWait);
}

TEST_F(MainProgramConfigBackupTest, RestoreWaitsForTheImportThenReloadsOptionsLanguageAndJobs) {
  Start();
  RecordStarts();
  // Starting from the options page shows that a restore returns to the job list.
  program_->Window().ShowPage(PageId::Options);
  ASSERT_EQ(program_->Options().Buffersize, 1024);
  ASSERT_EQ(program_->Strings().Str(Msg::NewJobName), L"Neuer Auftrag");

  const std::wstring file = folder_ + L"Alte Sicherung.reg";
  dialogs_.restoreFile = file;
  bool pausedWhileAsking = false;
  // Sampled while the dialog is asked: by then the timer must already be stopped and the tray
  // images paused.
  dialogs_.onAsk = [&] { pausedWhileAsking = !JobTimerStarted() && TrayImages() == TrayIconSet::Paused; };
  // The import as the registry editor would do it while the program waits.
  bool pausedWhileImporting = false;
  // Stands in for the import. It runs synchronously inside the start call and changes one option,
  // the language and the job set, so the reload afterwards can be checked.
  programs_.onStart = [&](const std::wstring&) {
    pausedWhileImporting = !JobTimerStarted() && TrayImages() == TrayIconSet::Paused;
    RegValues settings(registry_, kProgramKey);
    settings.SetInt(L"BufferSize", 2048);
    settings.SetText(kLanguageValue, L"english");
    AddJob(registry_, L"Gamma");
  };
  program_->ConfigBackup().Restore();

  ASSERT_EQ(programs_.started.size(), 1u);
  // The restore starts the editor by its bare name, unlike the backup, which uses the full path.
  EXPECT_EQ(programs_.started[0].file, L"regedit.exe") << "found through the search path";
  EXPECT_EQ(programs_.started[0].params, L"/S \"" + file + L"\"");
  EXPECT_EQ(programs_.started[0].window, ProgramWindow::Normal);
  // The restore waits for the import to end, so the reload reads the imported values.
  EXPECT_EQ(programs_.started[0].wait, ProgramWait::UntilEnded);
  EXPECT_TRUE(pausedWhileAsking);
  EXPECT_TRUE(pausedWhileImporting);

  EXPECT_EQ(program_->Options().Buffersize, 2048);
  EXPECT_EQ(program_->Language().Current(), L"english");
  EXPECT_EQ(program_->Strings().Str(Msg::NewJobName), L"New job");
  // Jobs in list order: the reload picked up the job the import added.
  EXPECT_EQ(ListedJobs(), (std::vector<std::wstring>{L"Alpha", L"Gamma"}));
  EXPECT_EQ(program_->Window().CurrentPage(), PageId::JobList);
  EXPECT_TRUE(JobTimerStarted());
  EXPECT_EQ(TrayImages(), TrayIconSet::Normal);
}

TEST_F(MainProgramConfigBackupTest, ACancelledRestoreChangesNothingAndRestartsTheJobTimer) {
  Start();
  RecordStarts();
  program_->Window().ShowPage(PageId::Options);
  // Showing the options page has stopped the timer.
  ASSERT_FALSE(JobTimerStarted());
  dialogs_.restoreFile = std::nullopt;
  bool pausedWhileAsking = false;
  dialogs_.onAsk = [&] { pausedWhileAsking = !JobTimerStarted() && TrayImages() == TrayIconSet::Paused; };
  // This job is added after start, so the job list only shows it if it is reloaded.
  AddJob(registry_, L"Ungelistet");

  program_->ConfigBackup().Restore();

  EXPECT_EQ(dialogs_.restoreAsked, 1);
  EXPECT_TRUE(pausedWhileAsking);
  EXPECT_TRUE(programs_.started.empty());
  EXPECT_EQ(ListedJobs(), (std::vector<std::wstring>{L"Alpha"})) << "the job list is not reloaded";
  EXPECT_EQ(program_->Window().CurrentPage(), PageId::Options) << "the page stays";
  // Even a cancelled restore starts the job timer again and brings back the normal tray images.
  EXPECT_TRUE(JobTimerStarted());
  EXPECT_EQ(TrayImages(), TrayIconSet::Normal);
}

// The real program starter runs here, so the registry editor really exports and imports the
// prefix's registry.
TEST_F(MainProgramConfigBackupTest, TheRegistryEditorsBackupBringsAChangedConfigurationBack) {
  AddJob(registry_, L"Beta");
  RegValues(registry_, kProgramKey).SetInt(L"BufferSize", 4096);
  Start();
  const std::wstring file = folder_ + L"Sicherung mit Leerzeichen.reg";
  // An export left over from an earlier run would make WaitForExport return at once.
  DeleteFileW(file.c_str());
  dialogs_.backupFile = file;
  program_->ConfigBackup().Backup();
  ASSERT_TRUE(WaitForExport(file)) << "the registry editor wrote no export";

  // The configuration changes after the backup: a job is deleted, another
  // added, an option and the language differ.
  ASSERT_TRUE(registry_.DeleteTree(JobKeyPath(*JobName::Make(L"Alpha"))));
  AddJob(registry_, L"Neu");
  RegValues(registry_, kProgramKey).SetInt(L"BufferSize", 256);
  // The language is switched in the running program, so after the restore it must be German again.
  ASSERT_TRUE(program_->Language().Load(L"english"));
  ASSERT_EQ(ListedJobs(), (std::vector<std::wstring>{L"Beta", L"Neu"}));

  dialogs_.restoreFile = file;
  program_->ConfigBackup().Restore();

  // The import adds to the key: the job made after the backup stays.
  EXPECT_EQ(ListedJobs(), (std::vector<std::wstring>{L"Alpha", L"Beta", L"Neu"}));
  // The imported value overwrites the one changed after the backup.
  EXPECT_EQ(registry_.ReadDword(kProgramKey, L"BufferSize"), 4096u);
  EXPECT_EQ(program_->Options().Buffersize, 4096);
  EXPECT_EQ(program_->Language().Current(), L"deutsch");
  EXPECT_EQ(program_->Strings().Str(Msg::NewJobName), L"Neuer Auftrag");
  EXPECT_EQ(program_->Window().CurrentPage(), PageId::JobList);
  EXPECT_TRUE(JobTimerStarted());
  EXPECT_EQ(TrayImages(), TrayIconSet::Normal);
}

}  // namespace
}  // namespace mv::test
