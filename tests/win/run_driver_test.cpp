// Whole runs through the run driver on real test folders: the ways a run
// ends early, the run condition, missing folders, the preview type, batches,
// a cancel during the file phase and what a run leaves in the job.

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "app/fs/scan_win.h"
#include "app/jobs/job_store.h"
#include "app/jobs/job_values.h"
#include "app/jobs/state_file_path.h"
#include "app/run/missing_folders_win.h"
#include "app/run/run_condition_win.h"
#include "app/run/run_driver_win.h"
#include "common/shadow_handshake.h"
#include "common/utf8_codec.h"
#include "common/handles_win.h"
#include "common/text_fold.h"
#include "tests/support/fake_scan_file_system.h"
#include "tests/support/file_bytes_win.h"
#include "tests/support/file_write_win.h"
#include "tests/support/memory_registry.h"
#include "tests/support/named_strings.h"
#include "tests/support/no_shadow_copies.h"
#include "tests/support/recording_job_hooks.h"
#include "tests/support/recording_log_file.h"
#include "tests/support/recording_run_hooks.h"
#include "tests/support/scripted_run_view.h"
#include "tests/support/test_clock.h"
#include "tests/support/wine_win.h"

namespace mv::test {
namespace {

constexpr wchar_t kJobName[] = L"Ablauf";

// A file held open (read and write sharing allowed) while it lives.
class HeldFile {
 public:
  // Opens the file for reading and lets others read and write but not delete. For as long as the
  // object lives, an open that asks for no sharing fails, which is what IsFileInUse and the
  // condition's in-use types are tested against.
  explicit HeldFile(const std::wstring& path)
      : handle_(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr)) {
    // A failed open is only recorded; the case then runs with an invalid handle, so the file
    // counts as not held.
    EXPECT_TRUE(handle_.Valid());
  }

 private:
  // Holds the open handle for the object's lifetime; the AFileInUse test shows the file is free
  // again once the object is gone.
  UniqueFileHandle handle_;
};

// Splits text at CRLF pairs only, so a lone LF stays inside its line. For L"a\r\nb\r\n" it gives
// {"a", "b"}: after "b" the start moves to 6, which equals the size, so no empty last line is
// added. Empty text gives no lines. When no CRLF is left, end becomes the size and start jumps
// past it, which ends the loop.
std::vector<std::wstring> Lines(const std::wstring& text) {
  std::vector<std::wstring> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(L"\r\n", start);
    if (end == std::wstring::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// Public, so that the table rows' setups can reach the fixture.
class RunDriverTest : public ::testing::Test {
 public:
  // Each test gets its own root from MakeTestFolder. Every folder member ends with a backslash,
  // and the code appends names to them directly.
  RunDriverTest()
      : root_(MakeTestFolder(L"run-driver")),
        folder1_(root_ + L"eins\\"),
        folder2_(root_ + L"zwei\\"),
        appData_(root_ + L"daten\\"),
        programDir_(root_ + L"programm\\"),
        systemDir_(root_ + L"system\\") {
    // CreateDirectoryW's result is ignored, so a folder that already exists is no failure.
    for (const std::wstring* folder : {&folder1_, &folder2_, &appData_, &programDir_, &systemDir_}) {
      CreateDirectoryW(folder->c_str(), nullptr);
    }
    // Gives the run a date pattern; the clean-run test expects the job's Execution value in
    // exactly this form.
    strings_.Set(47, L"yyyy-mm-dd hh:nn:ss");
    // options_ is copied into every run's deps, so a test may change it (or replace it, as the
    // default-display test does) before calling Run.
    options_ = DefaultProgramOptions(appData_);
    options_.ShowReport = ReportDisplay::Never;
    options_.Verification = false;
    definition_.name = kJobName;
    // The job stores its folders without the trailing backslash: substr drops the last character,
    // so "...\eins\" becomes "...\eins".
    definition_.dir1 = folder1_.substr(0, folder1_.size() - 1);
    definition_.dir2 = folder2_.substr(0, folder2_.size() - 1);
    definition_.dirDown = true;
    definition_.showReport = ReportDisplay::Never;
    // Writes the definition into the memory registry; the tests then change single values through
    // Job() or change definition_ and save again.
    SaveDefinition();
  }

  void SaveDefinition() {
    RecordingJobHooks jobHooks;
    // When the job is already in the registry, it is saved as an edit of itself so the save
    // replaces it; the constructor's first save passes no name.
    const std::optional<JobName> editing = JobExists(registry_, job_) ? std::optional(job_) : std::nullopt;
    ASSERT_EQ(SaveJob(registry_, jobHooks, definition_, editing, {}), JobSaveResult::Saved);
  }

  // The deps are built anew on every call from the fixture's members, so a swapped scan_, a reset
  // view_ or hooks_, or changed options take effect on the next run.
  void Run(PreviewType previewType = PreviewType::AsJobSays) {
    const RunDriverDeps deps{.registry = registry_,
                             .clock = clock_,
                             .view = view_,
                             .state = state_,
                             .strings = strings_,
                             .numbers = numbers_,
                             .options = options_,
                             .scanFileSystem = *scan_,
                             .shadowCopy = shadow_,
                             .programs = programs_,
                             .logFile = log_,
                             .hooks = hooks_,
                             .version = {6, 1},
                             .appDataDir = appData_,
                             .programDir = programDir_,
                             .systemDir = systemDir_};
    // The run is synchronous: when it returns, the job values, the report and the folders are
    // final and can be checked.
    ExecuteSynchronisation(deps, job_, previewType);
  }

  // A fresh view of the job's key on every call; it still works after a test has deleted the key,
  // and Result() then reads nothing.
  RegValues Job() { return RegValues(registry_, JobKeyPath(job_)); }
  // Empty when the job has no Result value, as after a refused run or a deleted job.
  std::optional<std::int32_t> Result() { return Job().Int(jv::Result); }

  // The warning lines of the last report: everything after the separator.
  std::vector<std::wstring> Warnings() {
    // The report is read from the fixed report file in the app data folder, so each run's report
    // replaces the last one's for this check.
    std::string bytes = ReadFileBytes(appData_ + L"report.txt");
    // A rfind from position 0 is a prefix test: a UTF-8 byte order mark is dropped before
    // decoding.
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) bytes.erase(0, 3);
    // Bytes that are not valid UTF-8 decode to empty text, which then fails for the missing
    // separator.
    const std::vector<std::wstring> lines = Lines(FromUtf8(bytes).value_or(L""));
    for (std::size_t n = 0; n < lines.size(); ++n) {
      // The first separator wins; the cast is needed because iterator arithmetic takes a signed
      // difference.
      if (lines[n] == L"---") return {lines.begin() + static_cast<std::ptrdiff_t>(n) + 1, lines.end()};
    }
    ADD_FAILURE() << "no separator in the report";
    return {};
  }

  // The counts of 1 hold only for a single run since view_ and hooks_ were last reset, which is
  // why the looping tests reset both before every run.
  void ExpectRunEndedAtRest() {
    EXPECT_FALSE(state_.IsSynchronisation);
    EXPECT_EQ(view_.trayAnimationStarts, 1);
    EXPECT_EQ(view_.idleShown, 1);
    EXPECT_TRUE(hooks_.Called(L"release running"));
  }

  std::wstring root_, folder1_, folder2_, appData_, programDir_, systemDir_;
  // kJobName is a valid job name, so the result of Make is dereferenced without a check.
  JobName job_ = *JobName::Make(kJobName);
  JobDefinition definition_;
  MemoryRegistry registry_;
  // The time of day stands still at the run's start; every tick read moves on
  // 100 ms, so each pump call processes messages.
  TestClock clock_{SteppingTicks(At(2026, 12, 13, 12, 0, 0))};
  ScriptedRunView view_;
  RunState state_;
  LangStrings strings_ = NamedStrings();
  FixedSeparatorNumberFormat numbers_{L".", L","};
  TProgramOptions options_;
  // The real scan is the default; tests that script failures point scan_ at a local
  // FakeScanFileSystem for the rest of the test.
  Win32ScanFileSystem win32Scan_;
  ScanFileSystem* scan_ = &win32Scan_;
  NoShadowCopies shadow_;
  RecordingProgramStarter programs_;
  RecordingLogFile log_;
  RecordingRunHooks hooks_;
};


// The ways a run ends before it scans: what it records and that it leaves
// the program at rest with a cancelled outcome.
TEST_F(RunDriverTest, ARunThatCannotStartRecordsWhyAndEndsCancelled) {
  // warnings is a function, not a value, because the "source missing" line contains the fixture's
  // folder path.
  struct Case {
    const char* name;
    std::function<void(RunDriverTest&)> arrange;
    std::function<std::vector<std::wstring>(RunDriverTest&)> warnings;
  };
  const Case cases[] = {
      {"Dir1 empty", [](RunDriverTest& t) { t.Job().SetText(jv::Dir1, L""); },
       [](RunDriverTest&) { return std::vector<std::wstring>{L"S151", L"S39"}; }},
      {"Dir1 and Dir2 missing", [](RunDriverTest& t) {
         t.Job().Delete(jv::Dir1);
         t.Job().Delete(jv::Dir2);
       },
       [](RunDriverTest&) { return std::vector<std::wstring>{L"S151", L"S39"}; }},
      {"job key missing", [](RunDriverTest& t) { t.registry_.DeleteTree(t.Job().Path()); },
       [](RunDriverTest&) { return std::vector<std::wstring>{L"S151", L"S39"}; }},
      {"Dir2 empty", [](RunDriverTest& t) { t.Job().SetText(jv::Dir2, L""); },
       [](RunDriverTest&) { return std::vector<std::wstring>{L"S152", L"S39"}; }},
      {"neither direction", [](RunDriverTest& t) { t.Job().SetBool(jv::DirDown, false); },
       [](RunDriverTest&) { return std::vector<std::wstring>{L"S39"}; }},
      {"required value missing", [](RunDriverTest& t) { t.Job().Delete(jv::CritAll); },
       [](RunDriverTest&) { return std::vector<std::wstring>{L"S61 (CritAll)", L"S39"}; }},
      {"condition not met", [](RunDriverTest& t) {
         t.Job().SetBool(jv::Condition, true);
         t.Job().SetInt(jv::ConditionType, 0);
         t.Job().SetText(jv::ConditionPath, t.root_ + L"fehlt.txt");
         t.Job().Delete(jv::ConditionFails);
       },
       [](RunDriverTest&) { return std::vector<std::wstring>{L"S244", L"S39"}; }},
      {"source missing", [](RunDriverTest& t) {
         DeleteFileW((t.folder1_ + L"a.txt").c_str());
         RemoveDirectoryW(t.folder1_.c_str());
       },
       [](RunDriverTest& t) { return std::vector<std::wstring>{L"S23" + t.folder1_ + L"S24", L"S39"}; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts from the same ground: Folder 1 is recreated (the last case removes it),
    // the definition is saved again to restore the values and the key the case before changed, and
    // the target copy is removed so a copy would show.
    CreateDirectoryW(folder1_.c_str(), nullptr);
    SaveDefinition();
    WriteFileBytes(folder1_ + L"a.txt", "a");
    DeleteFileW((folder2_ + L"a.txt").c_str());
    c.arrange(*this);
    // view_ and hooks_ are reset so the counts in ExpectRunEndedAtRest and the hook checks belong
    // to this run only; state_ is not reset.
    view_ = ScriptedRunView();
    hooks_ = RecordingRunHooks();
    Run();
    EXPECT_EQ(Warnings(), c.warnings(*this));
    // Only the case that deletes the whole key expects it to stay gone, and thus no Result value;
    // every other case expects Result 2.
    const bool jobKept = std::string(c.name) != "job key missing";
    EXPECT_EQ(registry_.KeyExists(Job().Path()), jobKept) << "the end of the run does not create the job";
    EXPECT_EQ(Result(), jobKept ? std::optional(2) : std::nullopt);
    EXPECT_TRUE(state_.CancelSynchronisation);
    // No case may get as far as copying a.txt.
    EXPECT_FALSE(PathExists(folder2_ + L"a.txt"));
    // The folders are looked at after the before-actions.
    EXPECT_EQ(hooks_.Called(L"before Ablauf"), std::string(c.name) == "source missing");
    EXPECT_FALSE(hooks_.Called(L"after Ablauf"));
    ExpectRunEndedAtRest();
  }
}

// A mirror between a folder and its own subfolder would copy into its source
// or delete it: the pair is refused before a missing folder is created.
TEST_F(RunDriverTest, JobFoldersInsideEachOtherAreRefusedBeforeAnythingIsCreated) {
  // Folder 1 as the job stores it, without the trailing backslash.
  const std::wstring folder1 = definition_.dir1;
  const std::wstring inside = folder1_ + L"Spiegel";
  // The same folder with the extended-length prefix and in the registry's upper case, so a plain
  // text compare would not see the two as equal.
  const std::wstring sameInOtherForm = L"\\\\?\\" + RegistryUpper(folder1_);
  const struct {
    const char* name;
    std::wstring dir1;
    std::wstring dir2;
    std::wstring recorded;
  } cases[] = {
      {"Folder 2 inside Folder 1", folder1, inside, inside + L"\\"},
      {"Folder 1 inside Folder 2", inside, folder1, inside + L"\\"},
      {"the same folder in its extended form", folder1, sameInOtherForm, sameInOtherForm},
  };
  // A source file, so a run that was not refused would have something to copy.
  WriteFileBytes(folder1_ + L"a.txt", "a");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    definition_.dir1 = c.dir1;
    definition_.dir2 = c.dir2;
    SaveDefinition();
    view_ = ScriptedRunView();
    hooks_ = RecordingRunHooks();
    Run();
    // The first two cases expect the inner folder named with a trailing backslash; the third
    // expects the text as given, which already ends in one.
    EXPECT_EQ(Warnings(), (std::vector<std::wstring>{L"S128" + c.recorded + L"S282", L"S39"}));
    EXPECT_EQ(Result(), 2);
    // The inner folder is the missing target in the first case and the missing source in the
    // second, and it must exist in neither.
    EXPECT_FALSE(PathExists(inside)) << "the missing folder was created";
    EXPECT_FALSE(hooks_.Called(L"after Ablauf"));
    ExpectRunEndedAtRest();
  }
}

TEST_F(RunDriverTest, TheConditionDecidesWhetherTheRunGoesOn) {
  const std::wstring file = root_ + L"bedingung.txt";
  const std::wstring folder = root_ + L"bedingung\\";
  const std::wstring missing = root_ + L"nicht-da";
  WriteFileBytes(file, "x");
  CreateDirectoryW(folder.c_str(), nullptr);
  // Hold::File keeps the condition file open for the whole run, which the in-use types (4 and 5 in
  // the table) react to in opposite ways.
  enum class Hold { None, File };
  struct Case {
    std::int32_t type;
    std::wstring path;
    Hold hold;
    bool runs;
  };
  const Case cases[] = {
      {0, file, Hold::None, true},     {0, folder, Hold::None, false},  {0, missing, Hold::None, false},
      {1, missing, Hold::None, true},  {1, file, Hold::None, false},    {2, folder, Hold::None, true},
      {2, file, Hold::None, false},    {3, file, Hold::None, true},     {3, folder, Hold::None, false},
      {4, file, Hold::File, true},     {4, file, Hold::None, false},    {4, missing, Hold::None, false},
      {5, file, Hold::None, true},     {5, file, Hold::File, false},    {6, missing, Hold::None, true},
  };
  // PathExists names a folder without its trailing backslash; with it the
  // single-item find fails, so type 0 does not see the folder.
  WriteFileBytes(folder1_ + L"a.txt", "a");
  // Per the table, type 0 runs only for an existing file, type 1 only for a missing path, type 2
  // only for a folder, and so on; "runs" is checked by whether a.txt was copied.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + ToUtf8(c.path));
    // The copy from the last case is removed so this case's outcome shows.
    DeleteFileW((folder2_ + L"a.txt").c_str());
    Job().SetBool(jv::Condition, true);
    Job().SetInt(jv::ConditionType, c.type);
    Job().SetText(jv::ConditionPath, c.path);
    // The hold is put in an optional so that it exists only in the File cases and is released
    // right after the run, before the next case.
    std::optional<HeldFile> held;
    if (c.hold == Hold::File) held.emplace(file);
    Run();
    held.reset();
    EXPECT_EQ(PathExists(folder2_ + L"a.txt"), c.runs);
    // A run that went on ends with 0, one the condition stopped with 2.
    EXPECT_EQ(Result(), c.runs ? 0 : 2);
  }
}

TEST_F(RunDriverTest, AFileInUseIsOneThatCannotBeOpenedWithoutSharing) {
  const std::wstring file = root_ + L"offen.txt";
  WriteFileBytes(file, "x");
  // A file nobody holds, and a file that does not exist at all, both count as not in use.
  EXPECT_FALSE(IsFileInUse(file));
  {
    HeldFile held(file);
    EXPECT_TRUE(IsFileInUse(file));
  }
  EXPECT_FALSE(IsFileInUse(file));
  EXPECT_FALSE(IsFileInUse(root_ + L"fehlt.txt"));
}

TEST_F(RunDriverTest, AConditionOnlyCountsWhenItIsOnAndComplete) {
  WriteFileBytes(folder1_ + L"a.txt", "a");
  // With the condition switched off, a condition on a missing file does not stop the run.
  Job().SetBool(jv::Condition, false);
  Job().SetInt(jv::ConditionType, 0);
  Job().SetText(jv::ConditionPath, root_ + L"fehlt.txt");
  Run();
  EXPECT_EQ(Result(), 0);
  Job().SetBool(jv::Condition, true);
  // With the condition on but no path, the condition is incomplete and is ignored as well; the
  // copy proves the run went on.
  Job().Delete(jv::ConditionPath);
  Run();
  EXPECT_EQ(Result(), 0);
  EXPECT_TRUE(PathExists(folder2_ + L"a.txt"));
}

TEST_F(RunDriverTest, AFailedConditionWithConditionFailsOffEndsQuietlyAndRunsTheAfterActions) {
  WriteFileBytes(folder1_ + L"a.txt", "a");
  Job().SetBool(jv::Condition, true);
  Job().SetInt(jv::ConditionType, 0);
  Job().SetText(jv::ConditionPath, root_ + L"fehlt.txt");
  // With ConditionFails off, an unmet condition is not a failure: no cancel, no warnings, Result
  // 0. The before-actions are skipped but the after-actions still run.
  Job().SetBool(jv::ConditionFails, false);
  Run();
  EXPECT_EQ(Result(), 0);
  EXPECT_FALSE(state_.CancelSynchronisation);
  EXPECT_TRUE(Warnings().empty());
  EXPECT_FALSE(PathExists(folder2_ + L"a.txt"));
  EXPECT_FALSE(hooks_.Called(L"before Ablauf"));
  EXPECT_TRUE(hooks_.Called(L"after Ablauf"));
  ExpectRunEndedAtRest();
}

TEST_F(RunDriverTest, AMissingTargetIsCreatedAfterTheExplorerHelperHadItsChance) {
  // One way from Folder 2 to Folder 1, so Folder 1 is the missing target.
  definition_.dirDown = false;
  definition_.dirUp = true;
  definition_.folderAttributes = true;
  SaveDefinition();
  // Empty files are enough: the recording starter does not execute them; it only has to find them
  // in the program and system folders.
  WriteFileBytes(programDir_ + kExplorerHelperFileName, "");
  WriteFileBytes(systemDir_ + kTaskToolFileName, "");
  WriteFileBytes(folder2_ + L"a.txt", "a");
  RemoveDirectoryW(folder1_.c_str());
  Run();
  // The helper is started first and waited for, hidden; then the task tool is started without
  // waiting.
  ASSERT_EQ(programs_.started.size(), 2u);
  EXPECT_EQ(programs_.started[0].file, programDir_ + kExplorerHelperFileName);
  EXPECT_EQ(programs_.started[0].wait, ProgramWait::UntilEnded);
  EXPECT_EQ(programs_.started[0].window, ProgramWindow::Hidden);
  EXPECT_EQ(programs_.started[1].file, systemDir_ + kTaskToolFileName);
  EXPECT_EQ(programs_.started[1].params, L"/run /tn WINNUDGE");
  EXPECT_EQ(programs_.started[1].wait, ProgramWait::NoWait);
  // The helper's folder is stored under the program key with the trailing backslash.
  EXPECT_EQ(RegValues(registry_, kProgramKey).TextOr(kExplorerHelperFolderValue), folder1_);
  // The copy into Folder 1 shows that the run itself created the missing target after the helpers.
  EXPECT_EQ(ReadFileBytes(folder1_ + L"a.txt"), "a");
  EXPECT_EQ(Result(), 0);
}

TEST_F(RunDriverTest, AMissingSourceStopsTheRunWithoutCreatingAnything) {
  definition_.dirDown = false;
  definition_.dirUp = true;
  SaveDefinition();
  // Both folders are missing; as the target, Folder 1 is created before the missing source stops
  // the run.
  RemoveDirectoryW(folder2_.c_str());
  RemoveDirectoryW(folder1_.c_str());
  Run();
  EXPECT_EQ(Warnings(), (std::vector<std::wstring>{L"S23" + folder2_ + L"S24", L"S39"}));
  EXPECT_FALSE(PathExists(folder2_));
  EXPECT_TRUE(PathExists(folder1_)) << "Folder 1 is the target and was created first";
  // No helper files exist here, so the driver starts nothing.
  EXPECT_TRUE(programs_.started.empty()) << "no helper program lies in the test's folders";
}

TEST_F(RunDriverTest, AFolderTheHelperBringsBackIsUsedAsItIs) {
  WriteFileBytes(programDir_ + kExplorerHelperFileName, "");
  WriteFileBytes(systemDir_ + kTaskToolFileName, "");
  RemoveDirectoryW(folder1_.c_str());
  // Stands in for a helper that restores the missing source: the folder and its file appear when
  // the first program is started.
  programs_.onStart = [this](const std::wstring&) {
    CreateDirectoryW(folder1_.c_str(), nullptr);
    WriteFileBytes(folder1_ + L"a.txt", "a");
  };
  Run();
  // Only one program is started although the task tool exists, and the restored folder is used as
  // the source.
  ASSERT_EQ(programs_.started.size(), 1u);
  EXPECT_EQ(ReadFileBytes(folder2_ + L"a.txt"), "a");
  EXPECT_EQ(Result(), 0);
}

TEST_F(RunDriverTest, ACancelWhileWaitingForAFolderEndsTheRun) {
  WriteFileBytes(programDir_ + kExplorerHelperFileName, "");
  RemoveDirectoryW(folder2_.c_str());
  // The cancel comes while the run waits for the missing target, and no task tool exists to be
  // started.
  programs_.onStart = [this](const std::wstring&) { state_.CancelSynchronisation = true; };
  Run();
  EXPECT_FALSE(PathExists(folder2_));
  // A cancelled wait leaves only the line that ends each cancelled run in these tests.
  EXPECT_EQ(Warnings(), std::vector<std::wstring>{L"S39"});
}

TEST_F(RunDriverTest, ThePreviewTypeOverridesTheJobsPreview) {
  struct Case {
    bool jobPreview;
    PreviewType type;
    PreviewAnswer answer;
    int previewsShown;
    bool copied;
  };
  // Skip never shows the preview and Show always does, whatever the job says; AsJobSays follows
  // the job's Preview value. The answer counts only when a preview is shown, and a cancelled
  // preview means no copy and Result 2.
  const Case cases[] = {
      {true, PreviewType::Skip, PreviewAnswer::Cancel, 0, true},
      {false, PreviewType::Show, PreviewAnswer::Execute, 1, true},
      {false, PreviewType::Show, PreviewAnswer::Cancel, 1, false},
      {true, PreviewType::AsJobSays, PreviewAnswer::Execute, 1, true},
      {false, PreviewType::AsJobSays, PreviewAnswer::Cancel, 0, true},
  };
  WriteFileBytes(folder1_ + L"a.txt", "a");
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    DeleteFileW((folder2_ + L"a.txt").c_str());
    Job().SetBool(jv::Preview, c.jobPreview);
    view_ = ScriptedRunView();
    // Captures c by reference; this works because the lambda is only called during this
    // iteration's run.
    view_.onPreview = [&](PreviewLists& lists) {
      EXPECT_EQ(lists.Count(PreviewList::New), 1);
      state_.PreviewClicked = c.answer;
    };
    Run(c.type);
    EXPECT_EQ(view_.previewsShown, c.previewsShown);
    EXPECT_EQ(PathExists(folder2_ + L"a.txt"), c.copied);
    EXPECT_EQ(Result(), c.copied ? 0 : 2);
  }
}

// Temporary files of broken-off copies are never copied, and every run
// removes them from both folders (read-only or not), also a run whose preview
// is cancelled. One that another running copy holds open stays, without a
// warning.
TEST_F(RunDriverTest, LeftOverTempFilesAreRemovedByEveryRunAndNeverCopied) {
  definition_.dirUp = true;
  SaveDefinition();
  // A temporary name in the same form as the left-over ones, but held open below by what stands
  // for another running copy.
  const std::wstring live = folder2_ + L"~mv00009999.mvtmp";
  WriteFileBytes(live, "another run's copy");
  // Opened with no sharing, so the run can neither delete nor open it.
  UniqueFileHandle held(CreateFileW(live.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
  ASSERT_TRUE(held.Valid());
  struct Case {
    const char* name;
    PreviewType type;
    std::vector<std::wstring> folder2;
  };
  const Case cases[] = {
      {"preview cancelled", PreviewType::Show, {L"~mv00009999.mvtmp"}},
      {"run", PreviewType::Skip, {L"a.txt", L"sub", L"~mv00009999.mvtmp"}},
  };
  WriteFileBytes(folder1_ + L"a.txt", "a");
  CreateDirectoryW((folder1_ + L"sub").c_str(), nullptr);
  // Only the Show case shows the preview, so only that run is cancelled.
  view_.onPreview = [this](PreviewLists&) { state_.PreviewClicked = PreviewAnswer::Cancel; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The left-over files are recreated for each case, one of them read-only and one in a
    // subfolder, so both runs must remove them.
    WriteFileBytes(folder1_ + L"~mv0000abcd.mvtmp", "left in 1");
    ASSERT_TRUE(SetFileAttributesW((folder1_ + L"~mv0000abcd.mvtmp").c_str(), FILE_ATTRIBUTE_READONLY));
    WriteFileBytes(folder1_ + L"sub\\~mv00000001.mvtmp", "left in 1\\sub");
    WriteFileBytes(folder2_ + L"~mv00001234.mvtmp", "left in 2");
    Run(c.type);
    EXPECT_EQ(FolderNames(folder1_), (std::vector<std::wstring>{L"a.txt", L"sub"}));
    EXPECT_EQ(FolderNames(folder1_ + L"sub\\"), std::vector<std::wstring>{});
    EXPECT_EQ(FolderNames(folder2_), c.folder2);
  }
  // Released only at the end, so its content can be read to show that the run left it untouched.
  held.Reset();
  EXPECT_EQ(ReadFileBytes(live), "another run's copy");
  // Result and warnings are those of the last run, the one that copied.
  EXPECT_EQ(Result(), 0);
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(RunDriverTest, OnlyTheLastRunOfABatchCarriesOutThePowerAction) {
  // A batch of three runs that should shut down at its end.
  state_.SyncsInQueue = 3;
  state_.SelectedPowerAction = PowerAction::ShutDown;
  for (int run = 1; run <= 3; ++run) {
    Run();
    EXPECT_EQ(state_.SyncsInQueue, 3 - run);
    // The shutdown choice is carried out, recorded as "power 2", only in the third run.
    EXPECT_EQ(hooks_.Called(L"power 2"), run == 3) << run;
  }
  EXPECT_EQ(std::count(hooks_.calls.begin(), hooks_.calls.end(), L"power 2"), 1);
  // IsShutdown is not set, so the program is not ended.
  EXPECT_FALSE(hooks_.Called(L"end application"));
}

// Jobs of a batch that do not get far still count it down, so that its last
// run carries out the power action.
TEST_F(RunDriverTest, ABatchEndsWithItsLastRunAfterAJobThatIsGoneAndOneThatIsRefused) {
  state_.SyncsInQueue = 3;
  state_.SelectedPowerAction = PowerAction::ShutDown;
  // The first job of the batch no longer exists.
  registry_.DeleteTree(Job().Path());
  Run();
  EXPECT_EQ(state_.SyncsInQueue, 2) << "a job that no longer exists";
  SaveDefinition();
  // The second run is refused because another run seems to be in progress.
  state_.IsSynchronisation = true;
  Run();
  state_.IsSynchronisation = false;
  EXPECT_EQ(state_.SyncsInQueue, 1) << "a run refused while another is in progress";
  EXPECT_FALSE(hooks_.Called(L"power 2"));
  // The third run is the batch's last: it runs fully and carries out the power action once.
  Run();
  EXPECT_EQ(state_.SyncsInQueue, 0);
  EXPECT_EQ(Result(), 0);
  EXPECT_EQ(std::count(hooks_.calls.begin(), hooks_.calls.end(), L"power 2"), 1);
}

TEST_F(RunDriverTest, ASingleRunStartsWithoutAPowerActionAndEndsTheProgramWhenWindowsShutsDown) {
  // SyncsInQueue keeps its default here, so this counts as a single run and not as the last run of
  // a batch.
  state_.SelectedPowerAction = PowerAction::Restart;
  state_.IsShutdown = true;
  Run();
  EXPECT_EQ(hooks_.calls.back(), L"end application");
  const auto power = std::find(hooks_.calls.begin(), hooks_.calls.end(), L"power 0");
  ASSERT_NE(power, hooks_.calls.end()) << "the power action was reset at the start";
  // The reset at the start comes right after the shutdown block is withdrawn.
  EXPECT_EQ(*(power - 1), L"withdraw shutdown block");
}

TEST_F(RunDriverTest, ACancelDuringTheFilePhaseStillSavesTheStateAndWritesTheOutcome) {
  definition_.dirUp = true;
  SaveDefinition();
  // Several files, so a cancel in the file phase comes before the last one is copied.
  for (int n = 0; n < 5; ++n) WriteFileBytes(folder1_ + L"datei" + std::to_wstring(n) + L".txt", "eins");
  // The pause button is enabled for the file phase only.
  view_.onMessages = [this] {
    if (view_.pauseEnabled) state_.CancelSynchronisation = true;
  };
  Run();
  // The state file is written although the run was cancelled.
  const std::wstring stateFile = StateFilePath(appData_, job_);
  EXPECT_TRUE(PathExists(stateFile));
  EXPECT_FALSE(PathExists(folder2_ + L"datei4.txt")) << "the cancel came before the last file";
  EXPECT_EQ(Result(), 2);
  ASSERT_FALSE(Warnings().empty());
  EXPECT_EQ(Warnings().back(), L"S39");
  EXPECT_FALSE(hooks_.Called(L"after Ablauf"));
  // The watchers are started again after the cancel, with the value 5000.
  EXPECT_TRUE(hooks_.Called(L"start watchers Ablauf 5000"));
}

// A folder made on one side after the last two-way run, which a cancelled run
// did not reach, must be copied by the next run, not taken for one deleted on
// the other side.
TEST_F(RunDriverTest, AFolderMadeBeforeACancelledTwoWayRunIsNewToTheNextRun) {
  definition_.dirUp = true;
  definition_.critAll = true;
  definition_.delOthers = true;
  SaveDefinition();
  WriteFileBytes(folder1_ + L"alt.txt", "eins");
  // A first full two-way run writes the state file the later runs compare against.
  Run();
  ASSERT_TRUE(PathExists(StateFilePath(appData_, job_)));
  Sleep(50);
  ASSERT_TRUE(CreateDirectoryW((folder2_ + L"neu").c_str(), nullptr));

  // Cancelled as its folder phase begins, before it reaches the new folder.
  view_.onMessages = [this] {
    // Cancels as soon as the run shows the action text of its folder phase.
    if (!view_.actionTexts.empty() && view_.actionTexts.back() == L"S25") state_.CancelSynchronisation = true;
  };
  Run();
  ASSERT_EQ(Result(), 2);
  ASSERT_FALSE(PathExists(folder1_ + L"neu")) << "the cancel came before the folder phase reached it";

  // The third run is not cancelled; it must copy neu from Folder 2 to Folder 1 and keep it in
  // Folder 2.
  view_.onMessages = nullptr;
  Run();
  EXPECT_TRUE(PathExists(folder2_ + L"neu"));
  EXPECT_TRUE(PathExists(folder1_ + L"neu"));
  EXPECT_EQ(Result(), 0);
}

TEST_F(RunDriverTest, ExecuteActionsRunsTheActionsAlsoAfterACancel) {
  // With ExecuteActions on, a cancel set by the before-actions still gives Result 2, but the
  // after-actions and the follow-up run as well.
  Job().SetBool(jv::ExecuteActions, true);
  hooks_.onBeforeActions = [](RunState& state) { state.CancelSynchronisation = true; };
  state_.SyncsInQueue = 0;
  Run();
  EXPECT_EQ(Result(), 2);
  EXPECT_TRUE(hooks_.Called(L"after Ablauf"));
  EXPECT_TRUE(hooks_.Called(L"follow-up"));
}

TEST_F(RunDriverTest, ACleanRunLeavesItsOutcomeInTheJobAndCallsTheHooksInOrder) {
  definition_.timeEnabled = true;
  definition_.time = L"18:00";
  definition_.dwCheckPauseEnabled = true;
  definition_.dwCheckPauseIntervall = 30;
  SaveDefinition();
  // Values left from before, which a clean run must reset.
  Job().SetInt(jv::IntervallRest, 7);
  Job().SetBool(jv::DwCheckFired, true);
  WriteFileBytes(folder1_ + L"a.txt", "a");
  // Gives the next start only for this job; any other job gets 0.
  hooks_.nextStartDate = [](const JobName& job) { return job.Text() == L"Ablauf" ? At(2026, 12, 13, 18, 0, 0) : 0.0; };
  Run();
  EXPECT_EQ(Result(), 0);
  // The clock stands still at the start, so the Execution value is the start time in the fixture's
  // date pattern.
  EXPECT_EQ(Job().TextOr(jv::Execution), L"2026-12-13 12:00:00");
  EXPECT_DOUBLE_EQ(Job().DateOr(jv::NextSync, 0), At(2026, 12, 13, 18, 0, 0));
  // The inactive date is the start time plus the 30-minute pause interval: 12:00 plus 30 gives
  // 12:30.
  EXPECT_NEAR(Job().DateOr(jv::InactiveDate, 0), At(2026, 12, 13, 12, 30, 0), 1e-9);
  EXPECT_EQ(Job().IntOr(jv::IntervallRest, -1), 0);
  EXPECT_EQ(Job().Bool(jv::DwCheckFired), false);
  EXPECT_TRUE(Warnings().empty());
  EXPECT_FALSE(log_.lines.empty());
  // The order of the hook calls is fixed: the watchers stop before and restart after the job's
  // actions, and the power action comes last.
  const std::vector<std::wstring> expected{
      L"stop watchers Ablauf", L"keep running", L"before Ablauf", L"after Ablauf", L"start watchers Ablauf 5000",
      L"release running",      L"follow-up",    L"power 0"};
  EXPECT_EQ(hooks_.calls, expected);
  ASSERT_EQ(view_.progressPanels.size(), 1u);
  // The panel shows Folder 1 with its trailing backslash.
  EXPECT_EQ(view_.progressPanels[0].folder1, folder1_);
  ExpectRunEndedAtRest();
}

TEST_F(RunDriverTest, AWarningWithoutCancelGivesResultOne) {
  const std::wstring file = folder1_ + L"gesperrt.txt";
  WriteFileBytes(file, "x");
  // Held with no sharing, so the run cannot read it; that gives a warning without a cancel and
  // Result 1, not 2.
  const UniqueFileHandle locked(
      CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  ASSERT_TRUE(locked.Valid());
  Run();
  EXPECT_EQ(Result(), 1);
  EXPECT_FALSE(Warnings().empty());
}

// The program's own default opens the viewer after every run. Without a
// viewer in the program folder the run must not stop at a box: the log says
// that no report was shown. A viewer that is there but fails is told as ever.
TEST_F(RunDriverTest, UnderTheDefaultDisplayAMissingViewerGoesToTheLogAndAFailingOneToABox) {
  // The program's default options, and no ShowReport value in the job, so the default display
  // applies.
  options_ = DefaultProgramOptions(appData_);
  Job().Delete(jv::ShowReport);
  WriteFileBytes(folder1_ + L"a.txt", "a");
  const std::wstring viewer = programDir_ + L"report.exe";
  // The line the log must hold once when the viewer is missing.
  const std::wstring logged = viewer + L": S187";
  Run();
  EXPECT_EQ(ReadFileBytes(folder2_ + L"a.txt"), "a");
  EXPECT_EQ(Result(), 0);
  EXPECT_TRUE(programs_.started.empty());
  EXPECT_TRUE(view_.warnings.empty());
  EXPECT_EQ(std::count(log_.lines.begin(), log_.lines.end(), logged), 1);

  WriteFileBytes(viewer, "");
  // The viewer now exists but its start fails, so the warning goes to a box and not to the log.
  programs_.result = -1;
  // A fresh log, so the count below belongs to the second run only.
  log_ = RecordingLogFile();
  Run();
  ASSERT_EQ(programs_.started.size(), 1u);
  EXPECT_EQ(programs_.started[0].file, viewer);
  EXPECT_EQ(programs_.started[0].window, ProgramWindow::Normal);
  EXPECT_EQ(view_.warnings, std::vector<std::wstring>{L"S187"});
  EXPECT_EQ(std::count(log_.lines.begin(), log_.lines.end(), logged), 0);
}

TEST_F(RunDriverTest, WithoutLoggingTheLogIsNotTouched) {
  // With logging off, a normal run adds no line to the log.
  options_.Logfile = false;
  Run();
  EXPECT_TRUE(log_.lines.empty());
}

TEST_F(RunDriverTest, BothScanModesCopyAOneWayJob) {
  for (const bool twoSided : {true, false}) {
    SCOPED_TRACE(twoSided);
    definition_.highspeedSync = twoSided;
    SaveDefinition();
    // Each mode uses its own subfolder, so a copy left by the first iteration cannot make the
    // second pass.
    const std::wstring relative = twoSided ? L"zwei\\b.txt" : L"eins\\b.txt";
    // The first four characters are the subfolder's name, "zwei" or "eins".
    CreateDirectoryW((folder1_ + relative.substr(0, 4)).c_str(), nullptr);
    WriteFileBytes(folder1_ + relative, "b");
    Run();
    EXPECT_EQ(ReadFileBytes(folder2_ + relative), "b");
    EXPECT_EQ(Result(), 0);
  }
}

TEST_F(RunDriverTest, APersistentNetworkFailureDuringTheScanCancelsTheRun) {
  FakeScanFileSystem fake;
  fake.folders[folder1_] = {};
  fake.folders[folder2_] = {};
  // The open of Folder 1 fails with the same code on both attempts listed, so a retry meets the
  // same error.
  fake.openFailures[{folder1_, FindSearch::NameMatch}] = {53, 53};
  scan_ = &fake;
  Run();
  const std::vector<std::wstring> warnings = Warnings();
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[0].find(L"message 53"), std::wstring::npos) << ToUtf8(warnings[0]);
  EXPECT_EQ(warnings[1], L"S39");
  // The run stops before Folder 2 is opened at all.
  for (const std::wstring& open : fake.opens) EXPECT_EQ(open.find(folder2_), std::wstring::npos);
  EXPECT_EQ(Result(), 2);
}

TEST_F(RunDriverTest, AFolderGoneAfterTheScanCancelsTheRun) {
  FakeScanFileSystem fake;
  fake.folders[folder1_] = {FakeItem{L"a.txt"}};
  fake.folders[folder2_] = {};
  // Folder 2 is removed during the scan, before the copy; the run then finds its target gone.
  fake.beforeNext = [this](const std::wstring&, std::size_t) { RemoveDirectoryW(folder2_.c_str()); };
  scan_ = &fake;
  Run();
  EXPECT_EQ(Warnings(), (std::vector<std::wstring>{L"S128" + folder2_ + L"S24", L"S39"}));
  EXPECT_EQ(Result(), 2);
}

TEST_F(RunDriverTest, AShadowCopyLeftOpenIsClosedAndReleased) {
  options_.VSSEnabled = true;
  const RegValues program(registry_, kProgramKey);
  // Shadow-copy values left as a run would leave them if it had ended without closing its shadow
  // copy.
  program.SetBool(kVssRunningValue, true);
  program.SetBool(kVssSyncFinishedValue, false);
  program.SetText(kVssDriveValue, L"C:\\");
  program.SetText(kVssSnapshotDirValue, L"\\\\?\\GLOBALROOT\\Schatten\\");
  program.SetInt(kVssResponseValue, 4);
  program.SetText(kVssLogValue, appData_ + kVssLogFileName);
  Run();
  // After the run it is no longer marked as running but as finished, and the remaining values are
  // deleted.
  EXPECT_EQ(program.Bool(kVssRunningValue), false);
  EXPECT_EQ(program.Bool(kVssSyncFinishedValue), true);
  for (const wchar_t* name : {kVssDriveValue, kVssSnapshotDirValue, kVssResponseValue, kVssLogValue}) {
    EXPECT_FALSE(program.Exists(name)) << ToUtf8(name);
  }
}

TEST_F(RunDriverTest, ARunStartedDuringAnotherIsRefusedAndOnlyCountsItsBatchDown) {
  // A run already in progress, and a batch with a shutdown at its end.
  state_.IsSynchronisation = true;
  state_.SyncsInQueue = 2;
  state_.SelectedPowerAction = PowerAction::ShutDown;
  Run();
  // A refused run writes no Result, calls no hooks, leaves the view untouched, counts the batch
  // down by one and keeps the power action.
  EXPECT_FALSE(Result().has_value());
  EXPECT_TRUE(hooks_.calls.empty());
  EXPECT_EQ(view_.trayAnimationStarts, 0);
  EXPECT_EQ(view_.idleShown, 0);
  EXPECT_EQ(state_.SyncsInQueue, 1);
  EXPECT_EQ(state_.SelectedPowerAction, PowerAction::ShutDown);

  // With no batch left, the count stays at 0 instead of going below it.
  state_.SyncsInQueue = 0;
  Run();
  EXPECT_EQ(state_.SyncsInQueue, 0);
  EXPECT_EQ(state_.SelectedPowerAction, PowerAction::ShutDown) << "only a run that starts clears it";
}

}  // namespace
}  // namespace mv::test
