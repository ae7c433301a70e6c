/*
 * Sets up a real pair of folders on disk for run tests and drives a run through the same steps the
 * program takes. The fixture constructor creates two empty folders and fills the settings; NewRun
 * then resets the per-run state, builds a fresh RunContext from the fixture's members and scans
 * both folders into it, so a test can call the phases, in the order RunPhasesInOrder keeps.
 * StateForNextRun, FactsOf and the aging helpers let a test carry two-way state to a later run,
 * read a file as the scan reads it, and back-date files and folders.
 */
#include "tests/support/run_context_fixture_win.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "app/fs/scan_win.h"
#include "app/run/run_phases_win.h"
#include "common/clock_win.h"
#include "tests/support/file_write_win.h"
#include "tests/support/wine_win.h"

namespace mv::test {

TestClockOptions SteppingTicksOnTheSystemDate() {
  TestClockOptions options = SteppingTicks();
  // Ticks still step as SteppingTicks sets them, but dates come from the system clock, so they can
  // be compared with the dates of files on disk.
  options.dateSource = [] { return Win32Clock().Now(); };
  return options;
}

RunContextFixture::RunContextFixture(const std::wstring& name) {
  const std::wstring root = MakeTestFolder(name);
  folder1 = root + L"1\\";
  folder2 = root + L"2\\";
  CreateDirectoryW(folder1.c_str(), nullptr);
  CreateDirectoryW(folder2.c_str(), nullptr);
  // Every message number maps to its own number in brackets, e.g. 44 becomes "[44]", so output
  // shows which text was used.
  for (int n = 0; n < kMessageTextCount; ++n) strings.Set(n, L"[" + std::to_wstring(n) + L"]");
  options.Verification = false;
  settings.folder1 = folder1;
  settings.folder2 = folder2;
  settings.dirDown = true;
  settings.recycle = false;
  settings.folderAttributes = false;
  settings.twoSidedScan = true;
  settings.time = TimeRulesFrom(options);
  // The job's key exists before any run reads or writes it.
  registry.CreateKey(kFixtureJobKey);
}

// Turns on both directions and turns off the two-sided scan, so Scan below adds a default root
// entry and scans with ScanMode::NamesOnly.
void RunContextFixture::MakeTwoWay(bool delOthers) {
  settings.dirDown = true;
  settings.dirUp = true;
  settings.twoSidedScan = false;
  settings.delOthers = delOthers;
}

RunContext& RunContextFixture::NewRun(std::optional<TwoWayState> twoWay) {
  // Clears what an earlier run on the same fixture may have left set, so NewRun can be called
  // again between runs.
  state.CancelSynchronisation = false;
  state.PauseSynchronisation = false;
  state.WarningsEx = false;
  state.PreviewClicked = PreviewAnswer::Waiting;
  state.ErrorFiles = {L"---"};
  state.MailReport.clear();
  preview.Clear();
  answers.ForgetRunAnswers();
  // The earlier context is released here, so a reference returned by a previous NewRun must not be
  // used after this call.
  run_.reset(new RunContext{.state = state,
                            .view = view,
                            .progress = pump,
                            .clock = clock,
                            .strings = strings,
                            .options = options,
                            .settings = settings,
                            .answers = answers,
                            .preview = preview,
                            .shadow = shadow,
                            .connector = connector,
                            .filters = FilterSet(include, exclude),
                            .twoWay = std::move(twoWay)});
  // Scanning here means the returned context already lists both folders.
  Scan(*run_);
  return *run_;
}

void RunContextFixture::Scan(RunContext& run) {
  const bool twoSided = settings.twoSidedScan;
  TSyncDirEntry root;
  // Only the two-sided scan gives the root entry both folders' last-access dates and two true
  // flags; otherwise it stays default.
  if (twoSided) root = {GetDirLastAccessDate(folder1), GetDirLastAccessDate(folder2), true, true};
  run.dirList.Add(L"", root);
  Win32ScanFileSystem systemScan;
  // A test sets scanFileSystem to control what the scan sees; without it the real file system is
  // read.
  ScanFileSystem& fileSystem = scanFileSystem ? *scanFileSystem : systemScan;
  const auto scan = [&](const std::wstring& folder, ScanMode mode, double& count, FolderMarks& marks) {
    const ScanRequest request{.SyncFolderNumber = twoSided ? mode : ScanMode::NamesOnly,
                              .StartPos = folder.size() + 1,
                              .filters = run.filters,
                              .SubDirs = settings.subDirs ? SubFolders::Include : SubFolders::Skip,
                              .links = options.FollowLinks ? LinkHandling::Follow : LinkHandling::Skip,
                              .fileList = run.fileList,
                              .dirList = run.dirList,
                              .SyncFilesCount = count,
                              .ErrorFiles = &state.ErrorFiles,
                              .MailReport = &state.MailReport,
                              .marks = &marks};
    GetSyncFiles(folder, request, fileSystem, pump, strings);
  };
  // Both scans fill the same fileList and dirList, the second adding to the first's entries, while
  // counts and marks stay per side.
  scan(folder1, ScanMode::Folder1, run.counters.Dir1Files, run.marks.one);
  scan(folder2, ScanMode::Folder2, run.counters.Dir2Files, run.marks.two);
}

// Stops after any phase that sets CancelSynchronisation. With preview on, any answer but Execute
// cancels, so pruning and the attribute phase run only once the previewed actions are carried out.
void RunPhasesInOrder(RunContext& run) {
  RunState& state = run.state;
  RunFolderPhase(run);
  if (state.CancelSynchronisation) return;
  RunFilePhase(run);
  if (state.CancelSynchronisation) return;
  RunFolderDeletionPhase(run);
  if (state.CancelSynchronisation) return;
  if (run.settings.preview) {
    run.preview.SortByText();
    run.view.ShowPreview(run.preview);
    if (state.PreviewClicked != PreviewAnswer::Execute) {
      state.CancelSynchronisation = true;
      return;
    }
    ExecutePreview(run);
  }
  PruneTwoWayState(run);
  RunAttributePhase(run);
}

TwoWayState StateForNextRun(const RunContext& run) {
  // Without two-way state the next run starts from an empty list; the state is stamped with the
  // current system time.
  return TwoWayState(run.twoWay ? run.twoWay->Entries() : StateList{}, Win32Clock().Now());
}

FileSideFacts FactsOf(const std::wstring& path) {
  FileSideFacts facts;
  // GetSyncFileInfo returns the date and fills found, size and attributes through its out
  // parameters.
  facts.date = GetSyncFileInfo(path, facts.found, facts.size, facts.attributes);
  return facts;
}

namespace {

FILETIME AgedFileTime(std::int64_t secondsAgo) {
  FILETIME now{};
  GetSystemTimeAsFileTime(&now);
  ULARGE_INTEGER value{};
  value.LowPart = now.dwLowDateTime;
  value.HighPart = now.dwHighDateTime;
  // FILETIME counts 100 ns units, 10,000,000 per second, so 3600 seconds ago subtracts
  // 36,000,000,000; a negative value wraps and moves the time forward instead.
  value.QuadPart -= static_cast<ULONGLONG>(secondsAgo) * 10'000'000ULL;
  return FILETIME{value.LowPart, value.HighPart};
}

}  // namespace

void SetLastWriteAged(const std::wstring& path, std::int64_t secondsAgo) {
  // FILE_FLAG_BACKUP_SEMANTICS lets the same call open a folder as well as a file.
  HANDLE item = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  // On failure ASSERT_NE returns from this function, so SetFileTime is never reached with an
  // invalid handle.
  ASSERT_NE(item, INVALID_HANDLE_VALUE);
  const FILETIME written = AgedFileTime(secondsAgo);
  // Only the last write time changes; creation and access times stay.
  EXPECT_TRUE(SetFileTime(item, nullptr, nullptr, &written));
  CloseHandle(item);
}

void AgeFolder(const std::wstring& path, std::int64_t secondsAgo) {
  HANDLE folder = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  ASSERT_NE(folder, INVALID_HANDLE_VALUE);
  const FILETIME aged = AgedFileTime(secondsAgo);
  EXPECT_TRUE(SetFileTime(folder, nullptr, nullptr, &aged));
  // Its result is not checked, so the helper still works where setting the creation time fails.
  SetFileTime(folder, &aged, nullptr, nullptr);  // refused by Wine
  CloseHandle(folder);
}

void WriteFileAged(const std::wstring& path, const std::string& bytes, std::int64_t secondsAgo) {
  // Aging after the write keeps the write from leaving a fresh time on the file.
  WriteFileBytes(path, bytes);
  SetLastWriteAged(path, secondsAgo);
}

}  // namespace mv::test
