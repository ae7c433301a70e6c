// The phases of one-way runs on real folders: what they copy, delete and
// remove, what they count, enter and record, and how single failures are
// reported without stopping the run.

#include "app/run/run_phases_win.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "common/date_format.h"
#include "common/sync_error_win.h"
#include "common/handles_win.h"
#include "tests/support/corrupting_copy_io_win.h"
#include "tests/support/file_bytes_win.h"
#include "tests/support/file_write_win.h"
#include "tests/support/run_context_fixture_win.h"

namespace mv::test {
namespace {

using Lines = std::vector<std::wstring>;

// Reads the file's facts, then formats their date with the run's own date pattern, so the result
// compares exactly with the date text the run records for a copy.
std::wstring StampOf(const RunContext& run, const std::wstring& path) {
  const FileSideFacts facts = FactsOf(path);
  EXPECT_TRUE(facts.found);
  return FormatDateTime(run.dateTimePattern, facts.date);
}

// Folder 1: a\x.txt, b.txt (newer than Folder 2's copy). Folder 2: the old
// b.txt, a surplus c.txt and a surplus folder z\ holding z\y.txt.
void MakeMirrorScene(RunContextFixture& f) {
  CreateDirectoryW((f.folder1 + L"a").c_str(), nullptr);
  WriteFileAged(f.folder1 + L"a\\x.txt", "x", 600);
  WriteFileAged(f.folder1 + L"b.txt", "new b", 60);
  WriteFileAged(f.folder2 + L"b.txt", "old b", 6000);
  WriteFileAged(f.folder2 + L"c.txt", "c", 600);
  CreateDirectoryW((f.folder2 + L"z").c_str(), nullptr);
  WriteFileAged(f.folder2 + L"z\\y.txt", "y", 600);
}

TEST(OneWayPhases, MirrorWithDeletionMakesTheTargetEqualAndCountsAndEntersEachItem) {
  RunContextFixture f(L"phases-mirror");
  f.settings.delOthers = true;
  MakeMirrorScene(f);
  RunContext& run = f.NewRun();
  RunPhasesInOrder(run);

  // Folder 2 now lists the same top-level names as Folder 1, so the surplus c.txt and z were
  // removed along with z's file.
  EXPECT_EQ(FolderNames(f.folder2), (Lines{L"a", L"b.txt"}));
  EXPECT_EQ(ReadFileBytes(f.folder2 + L"a\\x.txt"), "x");
  EXPECT_EQ(ReadFileBytes(f.folder2 + L"b.txt"), "new b");
  EXPECT_EQ(FolderNames(f.folder1), (Lines{L"a", L"b.txt"}));

  // Two files were synced and copied, a\x.txt and b.txt; the two deletions are c.txt and z\y.txt,
  // and folders are not counted.
  EXPECT_EQ(run.counters.Dir2SyncFiles, 2);
  EXPECT_EQ(run.counters.Dir2SucceededFiles, 2);
  EXPECT_EQ(run.counters.Dir2DelFiles, 2);
  EXPECT_EQ(run.counters.Dir1SyncFiles + run.counters.Dir1SucceededFiles + run.counters.Dir1DelFiles, 0);
  EXPECT_EQ(run.copyCount, 2u);
  // The bytes copied add up as 1 for "x" plus 5 for "new b", giving 6.
  EXPECT_EQ(run.transferredBytes, 6u);
  EXPECT_FALSE(f.state.WarningsEx);
  EXPECT_TRUE(f.state.MailReport.empty());

  // Latest first: the files in list order a\x.txt, b.txt, c.txt, z\y.txt.
  const std::wstring bOld = L"-";
  // Each deletion takes two entries and each copy takes three (target path, new date, previous
  // date), plus one "---": 2+2+3+3+1 = 11.
  ASSERT_EQ(f.state.ErrorFiles.size(), 11u);
  EXPECT_EQ(f.state.ErrorFiles[0], L"DEL:" + f.folder2 + L"z\\y.txt");
  EXPECT_EQ(f.state.ErrorFiles[2], L"DEL:" + f.folder2 + L"c.txt");
  EXPECT_EQ(f.state.ErrorFiles[4], f.folder2 + L"b.txt");
  EXPECT_EQ(f.state.ErrorFiles[5], StampOf(run, f.folder1 + L"b.txt"));
  EXPECT_NE(f.state.ErrorFiles[6], L"-");  // b.txt existed before
  EXPECT_EQ(f.state.ErrorFiles[7], f.folder2 + L"a\\x.txt");
  // a\x.txt had no earlier copy in Folder 2, so its previous-date entry is "-".
  EXPECT_EQ(f.state.ErrorFiles[9], L"-");
  EXPECT_EQ(f.state.ErrorFiles[10], L"---");
}

TEST(OneWayPhases, WithoutDeletionSurplusItemsStay) {
  RunContextFixture f(L"phases-nodelete");
  MakeMirrorScene(f);
  RunContext& run = f.NewRun();
  RunPhasesInOrder(run);
  // delOthers is not set here, so c.txt and the folder z stay beside the copied files.
  EXPECT_EQ(FolderNames(f.folder2), (Lines{L"a", L"b.txt", L"c.txt", L"z"}));
  EXPECT_EQ(run.counters.Dir2DelFiles, 0);
}

TEST(OneWayPhases, TheOtherDirectionCountsForFolderOne) {
  RunContextFixture f(L"phases-up");
  // Only the upward direction is on, so Folder 2 is the source, and copies and deletions are
  // counted on Folder 1's counters.
  f.settings.dirDown = false;
  f.settings.dirUp = true;
  f.settings.delOthers = true;
  WriteFileAged(f.folder2 + L"up.txt", "up", 60);
  WriteFileAged(f.folder1 + L"surplus.txt", "s", 60);
  RunContext& run = f.NewRun();
  RunPhasesInOrder(run);
  // surplus.txt was only in the target, which is Folder 1 this time, so it was deleted.
  EXPECT_EQ(FolderNames(f.folder1), (Lines{L"up.txt"}));
  EXPECT_EQ(run.counters.Dir1SucceededFiles, 1);
  EXPECT_EQ(run.counters.Dir1DelFiles, 1);
}

TEST(OneWayPhases, AFailedCopyIsRecordedWithTheSystemErrorAndNotCounted) {
  RunContextFixture f(L"phases-copyfail");
  WriteFileAged(f.folder1 + L"held.txt", "held", 60);
  WriteFileAged(f.folder1 + L"free.txt", "free", 60);
  RunContext& run = f.NewRun();
  const std::wstring held = f.folder1 + L"held.txt";
  // A share mode of 0 denies every other open, so the run's read open of held.txt fails with
  // ERROR_SHARING_VIOLATION.
  UniqueFileHandle holder(CreateFileW(held.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
  ASSERT_TRUE(holder);
  RunFilePhase(run);
  // The handle is released only after the phase, so the lock lasts through the whole copy attempt.
  holder.Reset();

  // The expected error names the API, the code and the system's text for that code; its Format
  // output closes the report line in parentheses.
  const TSyncError expected{L"CreateFileRead", ERROR_SHARING_VIOLATION, SystemMessage(ERROR_SHARING_VIOLATION)};
  const std::wstring line =
      L"[32]" + held + L"[35]" + f.folder2 + L"held.txt" + L"[36] (" + expected.Format() + L")";
  EXPECT_EQ(f.state.MailReport, (Lines{line}));
  // The same line is both the mail report's only entry and the latest ErrorFiles entry.
  EXPECT_EQ(f.state.ErrorFiles.back(), line);
  EXPECT_TRUE(f.state.WarningsEx);
  EXPECT_FALSE(PathExists(f.folder2 + L"held.txt"));
  EXPECT_EQ(ReadFileBytes(f.folder2 + L"free.txt"), "free");  // the run went on
  // copyCount counts both attempts, including the failed one, while Dir2SucceededFiles counts only
  // free.txt.
  EXPECT_EQ(run.copyCount, 2u);
  EXPECT_EQ(run.counters.Dir2SyncFiles, 2);
  EXPECT_EQ(run.counters.Dir2SucceededFiles, 1);
  EXPECT_EQ(run.lastError.Code, static_cast<std::uint32_t>(ERROR_SHARING_VIOLATION));
}

// With a buffer of 1 MB the file is one chunk, digested inline; with 32 KB
// it takes three, digested by the run's digester thread.
TEST(OneWayPhases, AVerifiedCopyWithOtherContentsIsRecordedAndNeitherCountedNorEntered) {
  struct Case {
    std::int32_t buffersizeKB;
    std::uint32_t hashKind;
  };
  // Every combination of the two buffer sizes and the two hash kinds is run, each in a fresh
  // fixture.
  for (const Case c : {Case{1024, 260}, Case{1024, 272}, Case{32, 260}, Case{32, 272}}) {
    SCOPED_TRACE(std::to_string(c.buffersizeKB) + " KB, kind " + std::to_string(c.hashKind));
    RunContextFixture f(L"phases-verify");
    f.options.Buffersize = c.buffersizeKB;
    f.settings.verification = true;
    f.settings.hashToUse = c.hashKind;
    // 70000 bytes fit in one 1024 KB chunk, but with 32768-byte chunks they split into 32768 +
    // 32768 + 4464.
    WriteFileAged(f.folder1 + L"v.txt", RandomBytes(70000, 7), 60);
    RunContext& run = f.NewRun();
    CorruptingCopyIo corrupting;
    // The run's copy I/O is replaced, so the bytes written to the target differ from the source
    // and the digests disagree.
    run.copyIo = &corrupting;
    RunFilePhase(run);

    const std::wstring source = f.folder1 + L"v.txt";
    const std::wstring target = f.folder2 + L"v.txt";
    EXPECT_EQ(f.state.MailReport, (Lines{L"[32]" + source + L"[33]" + target + L"[34]"}));
    // The newest entry is still the closing "---", so no copy entry was recorded for v.txt.
    EXPECT_EQ(f.state.ErrorFiles.front(), L"---") << "no copy entry";
    EXPECT_EQ(run.counters.Dir2SyncFiles, 1);
    EXPECT_EQ(run.counters.Dir2SucceededFiles, 0);
    // Both digests are kept in the state, and they differ.
    EXPECT_NE(f.state.SyncFile1Hash, f.state.SyncFile2Hash);
  }
}

TEST(OneWayPhases, VerificationPassesAnIntactCopyAndAnEmptyFile) {
  RunContextFixture f(L"phases-verify-ok");
  f.options.Buffersize = 32;
  f.settings.verification = true;
  // 5000 bytes are below one 32768-byte chunk, so this file is digested inline.
  WriteFileAged(f.folder1 + L"data.bin", RandomBytes(5000, 3), 60);
  WriteFileAged(f.folder1 + L"big.bin", RandomBytes(100000, 4), 60);  // four chunks, digested on the worker
  // A zero-byte file still passes verification and is counted.
  WriteFileAged(f.folder1 + L"empty.txt", "", 60);
  RunContext& run = f.NewRun();
  RunFilePhase(run);
  EXPECT_TRUE(f.state.MailReport.empty());
  EXPECT_EQ(run.counters.Dir2SucceededFiles, 3);
}

TEST(OneWayPhases, AReadOnlyTargetIsDeletedAndAVanishedOneIsNotRecorded) {
  RunContextFixture f(L"phases-delete");
  f.settings.delOthers = true;
  const std::wstring readOnly = f.folder2 + L"ro.txt";
  const std::wstring vanishing = f.folder2 + L"gone.txt";
  WriteFileAged(readOnly, "ro", 60);
  WriteFileAged(vanishing, "gone", 60);
  // The read-only attribute does not stop the deletion, as the assertions below show.
  ASSERT_TRUE(SetFileAttributesW(readOnly.c_str(), FILE_ATTRIBUTE_READONLY));
  RunContext& run = f.NewRun();
  // gone.txt is deleted after NewRun's scan has listed it, so the phase meets a listed file that
  // is no longer there.
  ASSERT_TRUE(DeleteFileW(vanishing.c_str()));  // after the scan saw it
  RunFilePhase(run);

  EXPECT_FALSE(PathExists(readOnly));
  EXPECT_TRUE(f.state.MailReport.empty());
  EXPECT_FALSE(f.state.WarningsEx);
  EXPECT_EQ(run.counters.Dir2DelFiles, 1);
  // Only ro.txt's deletion is recorded; entry 1 is compared with itself, so its value is not
  // checked.
  EXPECT_EQ(f.state.ErrorFiles, (std::deque<std::wstring>{L"DEL:" + readOnly, f.state.ErrorFiles[1], L"---"}));
}

TEST(OneWayPhases, AFileThatCannotBeDeletedIsRecordedAndKeepsItsReadOnlyAttribute) {
  RunContextFixture f(L"phases-delete-held");
  f.settings.delOthers = true;
  const std::wstring held = f.folder2 + L"held.txt";
  WriteFileAged(held, "held", 60);
  ASSERT_TRUE(SetFileAttributesW(held.c_str(), FILE_ATTRIBUTE_READONLY));
  RunContext& run = f.NewRun();
  {
    // The handle is opened without sharing, which makes the deletion fail; the block closes it
    // right after the phase.
    UniqueFileHandle holder(CreateFileW(held.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(holder);
    RunFilePhase(run);
  }
  // Unlike a folder that cannot be removed, this line carries no error text in parentheses.
  EXPECT_EQ(f.state.MailReport, (Lines{L"[32]" + held + L"[153]"}));
  EXPECT_EQ(run.counters.Dir2DelFiles, 0);
  // The failed deletion leaves the file read-only, as it was before.
  EXPECT_TRUE(GetFileAttributesW(held.c_str()) & FILE_ATTRIBUTE_READONLY);
  // Read-only files refuse DeleteFileW, so the attribute is cleared before the test ends.
  SetFileAttributesW(held.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(OneWayPhases, TheRecycleBinTakesDeletedFilesAndFolders) {
  RunContextFixture f(L"phases-recycle");
  f.settings.delOthers = true;
  f.settings.recycle = true;
  CreateDirectoryW((f.folder2 + L"old").c_str(), nullptr);
  WriteFileAged(f.folder2 + L"old\\r.txt", "r", 60);
  RunContext& run = f.NewRun();
  RunPhasesInOrder(run);
  // The folder old and its file are both gone from Folder 2, but only the file counts as a
  // deletion.
  EXPECT_EQ(FolderNames(f.folder2), Lines{});
  EXPECT_EQ(run.counters.Dir2DelFiles, 1);
  EXPECT_TRUE(f.state.MailReport.empty());
}

TEST(OneWayPhases, AFolderThatCannotBeRemovedIsRecordedWithTheError) {
  RunContextFixture f(L"phases-folder-keep");
  f.settings.delOthers = true;
  // The exclusion keeps k.keep off the surplus list, so z is never emptied and its removal must
  // fail.
  f.exclude = {L"*.keep"};
  CreateDirectoryW((f.folder2 + L"z").c_str(), nullptr);
  WriteFileAged(f.folder2 + L"z\\k.keep", "excluded, so never deleted", 60);
  RunContext& run = f.NewRun();
  RunPhasesInOrder(run);
  const std::wstring folder = f.folder2 + L"z\\";
  EXPECT_EQ(f.state.MailReport,
            (Lines{L"[32]" + folder + L"[153] (" + run.lastError.Format() + L")"}));
  EXPECT_EQ(run.lastError.Api, L"IsDirectoryEmpty");
  EXPECT_TRUE(PathExists(f.folder2 + L"z\\k.keep"));
}

TEST(OneWayPhases, TheFolderPhaseCreatesMissingFoldersExceptWhereTheTargetPathIsFiltered) {
  RunContextFixture f(L"phases-folder-filter");
  // The scan still lists Folder 1's skip folder; only the check against the target path filters it
  // out.
  f.exclude = {L"\\2\\skip\\"};  // matches the target's path only
  CreateDirectoryW((f.folder1 + L"skip").c_str(), nullptr);
  CreateDirectoryW((f.folder1 + L"make").c_str(), nullptr);
  CreateDirectoryW((f.folder1 + L"make\\deep").c_str(), nullptr);
  RunContext& run = f.NewRun();
  ASSERT_TRUE(run.dirList.Contains(L"skip\\"));
  RunFolderPhase(run);
  EXPECT_EQ(FolderNames(f.folder2), (Lines{L"make"}));
  EXPECT_TRUE(PathExists(f.folder2 + L"make\\deep"));
  // Creating the folder also marks its entry as present on the Folder 2 side.
  EXPECT_TRUE(run.dirList.Find(L"make\\deep\\")->Found2);
  // The position reaches the maximum even though skip was not created, so a filtered folder still
  // advances the progress.
  EXPECT_EQ(f.view.totalPosition, 4);
  EXPECT_EQ(f.view.totalMaximum, 4);  // three folders and the root, no files
}

TEST(OneWayPhases, AFolderThatCannotBeCreatedIsLeftForTheCopiesToReport) {
  RunContextFixture f(L"phases-folder-blocked");
  f.settings.folderAttributes = true;
  CreateDirectoryW((f.folder1 + L"a").c_str(), nullptr);
  // A file named a in Folder 2 blocks creation of the folder a.
  WriteFileAged(f.folder2 + L"a", "a file where the folder belongs", 60);
  RunContext& run = f.NewRun();
  RunFolderPhase(run);
  EXPECT_TRUE(f.state.MailReport.empty()) << "no attribute warning for a folder that is not there";
  // The entry stays not found on Folder 2, so the run does not try to carry attributes onto it.
  EXPECT_FALSE(run.dirList.Find(L"a\\")->Found2);
}

TEST(OneWayPhases, AJobFolderThatVanishesCancelsTheRunWithItsPath) {
  RunContextFixture f(L"phases-folder-gone");
  WriteFileAged(f.folder1 + L"a.txt", "a", 60);
  RunContext& run = f.NewRun();
  // The target job folder is removed after the scan, so the file phase finds it gone before any
  // copy.
  ASSERT_TRUE(RemoveDirectoryW(f.folder2.c_str()));  // an unplugged drive
  RunFilePhase(run);
  // The report names the missing job folder, the run is cancelled, and no copy is attempted.
  EXPECT_EQ(f.state.MailReport, (Lines{L"[128]" + f.folder2 + L"[24]"}));
  EXPECT_TRUE(f.state.CancelSynchronisation);
  EXPECT_EQ(run.copyCount, 0u);
}

TEST(OneWayPhases, ACancelEndsTheFilePhaseAfterTheCurrentFile) {
  RunContextFixture f(L"phases-cancel");
  // One file at a time: the copy under way is finished. Several workers stop
  // theirs part-way instead (parallel_copy_test).
  f.options.CopyWorkers = 1;
  for (const wchar_t* name : {L"1.txt", L"2.txt", L"3.txt"}) WriteFileAged(f.folder1 + name, "n", 60);
  RunContext& run = f.NewRun();
  // The hook runs on each message round; it sets the cancel flag once the latest action text ends
  // with "[31]".
  f.view.onMessages = [&] {
    if (!f.view.actionTexts.empty() && f.view.actionTexts.back().ends_with(L"[31]")) f.state.CancelSynchronisation = true;
  };
  RunFilePhase(run);
  // Only 1.txt arrives, so the flag is checked between files and the file under way is completed.
  EXPECT_EQ(FolderNames(f.folder2), (Lines{L"1.txt"}));
}

TEST(OneWayPhases, ThePauseHoldsTheFilePhaseUntilReleased) {
  RunContextFixture f(L"phases-pause");
  WriteFileAged(f.folder1 + L"p.txt", "p", 60);
  RunContext& run = f.NewRun();
  // The pause is set before the phase starts, so the phase must wait before copying anything.
  f.state.PauseSynchronisation = true;
  int waitedRounds = 0;
  f.view.onMessages = [&] {
    // While paused, each round checks that p.txt has not been copied yet, and the third round
    // releases the pause.
    if (f.state.PauseSynchronisation) {
      EXPECT_FALSE(PathExists(f.folder2 + L"p.txt"));
      if (++waitedRounds == 3) f.state.PauseSynchronisation = false;
    }
  };
  RunFilePhase(run);
  // Rounds are only counted while paused, so exactly three show the phase waited until the
  // release.
  EXPECT_EQ(waitedRounds, 3);
  EXPECT_TRUE(PathExists(f.folder2 + L"p.txt"));
  // The remaining-time text is empty once the phase ends.
  EXPECT_EQ(f.view.remainingText, L"");
}

std::uint64_t LastWrite(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  EXPECT_TRUE(GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data));
  // FILETIME splits its count into two 32-bit halves; the high half is shifted 32 bits left and
  // joined with the low half, so times compare as one integer.
  return (static_cast<std::uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
}

bool SameLastWrite(const std::wstring& a, const std::wstring& b) { return LastWrite(a) == LastWrite(b); }

TEST(AttributePhase, OneWayCarriesTheSourceFolderTimesOntoItsCounterpart) {
  RunContextFixture f(L"phases-attr-oneway");
  f.settings.folderAttributes = true;
  CreateDirectoryW((f.folder1 + L"a").c_str(), nullptr);
  CreateDirectoryW((f.folder2 + L"a").c_str(), nullptr);
  CreateDirectoryW((f.folder1 + L"only1").c_str(), nullptr);
  // Folder 1's a is made a day older than Folder 2's, so matching times afterwards show the time
  // was carried across.
  SetLastWriteAged(f.folder1 + L"a", 86400);
  RunContext& run = f.NewRun();
  RunAttributePhase(run);

  EXPECT_TRUE(SameLastWrite(f.folder1 + L"a", f.folder2 + L"a"));
  // The attribute phase creates no folders, so only1 still has no counterpart.
  EXPECT_FALSE(PathExists(f.folder2 + L"only1"));
  EXPECT_TRUE(f.state.MailReport.empty()) << "no attribute warning for a missing counterpart";
  EXPECT_EQ(f.view.actionTexts.back(), L"[224]");
}

TEST(AttributePhase, TwoWayCopiesFromTheFolderWithTheLaterDate) {
  RunContextFixture f(L"phases-attr-twoway");
  f.MakeTwoWay(false);
  f.settings.twoSidedScan = true;
  f.settings.folderAttributes = true;
  enum class Winner { One, Two, None };
  const struct {
    const wchar_t* name;
    double date1, date2;  // the scan's last-access dates, which decide
    Winner winner;
  } cases[] = {{L"later1", 2.0, 1.0, Winner::One}, {L"later2", 1.0, 2.0, Winner::Two}, {L"equal", 1.0, 1.0, Winner::None}};
  for (const auto& c : cases) {
    CreateDirectoryW((f.folder1 + c.name).c_str(), nullptr);
    CreateDirectoryW((f.folder2 + c.name).c_str(), nullptr);
    // The folders' times on disk differ (3 and 4 days old) so a carried time is visible, but the
    // winner is decided by the scan dates set below.
    SetLastWriteAged(f.folder1 + c.name, 3 * 86400);
    SetLastWriteAged(f.folder2 + c.name, 4 * 86400);
  }
  RunContext& run = f.NewRun();
  for (const auto& c : cases) {
    TSyncDirEntry* entry = run.dirList.Find(std::wstring(c.name) + L"\\");
    ASSERT_NE(entry, nullptr);
    entry->Date1 = c.date1;
    entry->Date2 = c.date2;
  }
  std::vector<std::pair<std::uint64_t, std::uint64_t>> before;
  for (const auto& c : cases) before.emplace_back(LastWrite(f.folder1 + c.name), LastWrite(f.folder2 + c.name));
  RunAttributePhase(run);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    // For later1 (One wins), Folder 2 takes Folder 1's time and Folder 1 keeps its own; for equal,
    // both sides keep their own times.
    const std::uint64_t expected1 = c.winner == Winner::Two ? before[i].second : before[i].first;
    const std::uint64_t expected2 = c.winner == Winner::One ? before[i].first : before[i].second;
    EXPECT_EQ(LastWrite(f.folder1 + c.name), expected1) << c.name;
    EXPECT_EQ(LastWrite(f.folder2 + c.name), expected2) << c.name;
  }
  EXPECT_EQ(f.view.itemPosition, 4);  // the root and three folders
}

TEST(AttributePhase, ACancelledRunOrAJobWithoutFolderAttributesSkipsIt) {
  RunContextFixture f(L"phases-attr-skip");
  RunContext& run = f.NewRun();
  // The texts left by NewRun are cleared, so only the phase's own texts are checked.
  f.view.actionTexts.clear();
  // The first call runs with folderAttributes unset, and the second runs with it set but the run
  // cancelled.
  RunAttributePhase(run);
  f.settings.folderAttributes = true;
  f.state.CancelSynchronisation = true;
  RunAttributePhase(run);
  // Neither call showed any action text.
  EXPECT_TRUE(f.view.actionTexts.empty());
}

}  // namespace
}  // namespace mv::test
