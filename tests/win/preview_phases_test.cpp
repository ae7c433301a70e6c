// The preview on real folders: planning lists every item without touching a
// file; executing carries out the checked entries only, the delete list from
// its last row to its first, and keeps the counters and the two-way state.

#include "app/run/run_phases_win.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "app/run/preview_detail.h"
#include "common/clock_win.h"
#include "common/handles_win.h"
#include "tests/support/corrupting_copy_io_win.h"
#include "tests/support/file_bytes_win.h"
#include "tests/support/file_write_win.h"
#include "tests/support/run_context_fixture_win.h"

namespace mv::test {
namespace {

using Lines = std::vector<std::wstring>;

// Formats a file's time stamp and size as the preview does, with the run's date pattern and the
// same "[182]" suffix, so that tests can compare whole detail texts. A file that is not found
// fails the test.
std::wstring DetailOf(const RunContext& run, const std::wstring& path) {
  const FileSideFacts facts = FactsOf(path);
  EXPECT_TRUE(facts.found);
  return PreviewStampAndSizeText(facts.date, facts.size, run.dateTimePattern, L"[182]");
}

Lines Texts(const PreviewLists& lists, PreviewList list) {
  Lines texts;
  for (const PreviewEntry& entry : lists.Entries(list)) texts.push_back(entry.text);
  return texts;
}

// One-way with deletion. Folder 1: a\x.txt, b.txt. Folder 2: an older
// b.txt, c.txt and z\y.txt.
void MakeScene(RunContextFixture& f) {
  // delOthers lets the run remove items that exist only in Folder 2, and preview makes the phases
  // plan before acting. Folder 1's b.txt gets the smaller age, so it is the newer copy and becomes
  // an update.
  f.settings.delOthers = true;
  f.settings.preview = true;
  CreateDirectoryW((f.folder1 + L"a").c_str(), nullptr);
  WriteFileAged(f.folder1 + L"a\\x.txt", "x", 600);
  WriteFileAged(f.folder1 + L"b.txt", std::string(3000, 'b'), 60);
  WriteFileAged(f.folder2 + L"b.txt", "old b", 6000);
  WriteFileAged(f.folder2 + L"c.txt", "c", 600);
  CreateDirectoryW((f.folder2 + L"z").c_str(), nullptr);
  WriteFileAged(f.folder2 + L"z\\y.txt", "y", 600);
}

TEST(PreviewPlanning, ListsEveryItemWithItsTagAndDetailsAndTouchesNothing) {
  RunContextFixture f(L"preview-plan");
  MakeScene(f);
  RunContext& run = f.NewRun();
  // The phases are called one by one, without RunPhasesInOrder. The checks at the end show that
  // they leave Folder 2 as it was.
  RunFolderPhase(run);
  RunFilePhase(run);
  RunFolderDeletionPhase(run);

  const PreviewLists& lists = f.preview;
  EXPECT_EQ(Texts(lists, PreviewList::New), (Lines{f.folder2 + L"a\\", f.folder2 + L"a\\x.txt"}));
  EXPECT_EQ(Texts(lists, PreviewList::Edit), (Lines{f.folder2 + L"b.txt"}));
  EXPECT_EQ(Texts(lists, PreviewList::Delete), (Lines{f.folder2 + L"c.txt", f.folder2 + L"z\\y.txt", f.folder2 + L"z\\"}));
  for (int list = 0; list < kPreviewListCount; ++list) {
    for (const PreviewEntry& entry : lists.Entries(static_cast<PreviewList>(list))) EXPECT_EQ(entry.tag, 2);
  }
  EXPECT_EQ(lists.Entries(PreviewList::New)[0].source, f.folder1 + L"a\\");
  const PreviewEntry& newFile = lists.Entries(PreviewList::New)[1];
  // A new file has no target yet, so only its source detail is filled. For the update, detailText
  // holds the target's detail and detailSource the source's; the 3000-byte source shows its size
  // as 3.
  EXPECT_EQ(newFile.detailText, L"");
  EXPECT_EQ(newFile.detailSource, DetailOf(run, f.folder1 + L"a\\x.txt"));
  const PreviewEntry& edit = lists.Entries(PreviewList::Edit)[0];
  EXPECT_EQ(edit.source, f.folder1 + L"b.txt");
  EXPECT_EQ(edit.detailText, DetailOf(run, f.folder2 + L"b.txt"));
  EXPECT_EQ(edit.detailSource, DetailOf(run, f.folder1 + L"b.txt"));
  EXPECT_TRUE(edit.detailSource.ends_with(L", 3[182]"));
  EXPECT_EQ(lists.Entries(PreviewList::Delete)[0].detailText, DetailOf(run, f.folder2 + L"c.txt"));
  // Four entries are checked out of six listed. Dir2SyncFiles counts the two planned copies to
  // Folder 2, x.txt and b.txt.
  EXPECT_EQ(lists.CheckedCount(), 4);
  EXPECT_EQ(run.counters.Dir2SyncFiles, 2);

  EXPECT_EQ(FolderNames(f.folder2), (Lines{L"b.txt", L"c.txt", L"z"}));
  EXPECT_EQ(ReadFileBytes(f.folder2 + L"b.txt"), "old b");
  EXPECT_EQ(f.state.ErrorFiles, (std::deque<std::wstring>{L"---"}));
}

TEST(PreviewPlanning, ATwoWayFolderIsNotListedForRemovalWhileACopyBringsItsCounterpartBack) {
  RunContextFixture f(L"preview-counterpart");
  f.MakeTwoWay(true);
  f.settings.preview = true;
  CreateDirectoryW((f.folder1 + L"d").c_str(), nullptr);
  CreateDirectoryW((f.folder1 + L"e").c_str(), nullptr);
  const std::wstring path1 = f.folder1 + L"d\\f.txt";
  WriteFileAged(path1, "f", 60);
  AgeFolder(f.folder1 + L"d", 7200);  // created before the last run
  AgeFolder(f.folder1 + L"e", 7200);
  const double recorded = FactsOf(path1).date - 1.0;  // changed since, so question 5; answer 1 copies it
  // The last run is set one hour back: the clock counts in days, so 1.0 / 24 is an hour.
  RunContext& run = f.NewRun(TwoWayState(StateList{{path1, recorded}, {f.folder2 + L"d\\f.txt", recorded}},
                                         Win32Clock().Now() - 1.0 / 24));
  RunFolderPhase(run);
  RunFilePhase(run);
  RunFolderDeletionPhase(run);
  EXPECT_EQ(Texts(f.preview, PreviewList::New), (Lines{f.folder2 + L"d\\f.txt"}));
  EXPECT_EQ(Texts(f.preview, PreviewList::Delete), (Lines{f.folder1 + L"e\\"}));
}

TEST(PreviewExecution, CarriesOutOnlyCheckedEntriesAndDeletesContentsBeforeTheirFolder) {
  RunContextFixture f(L"preview-execute");
  MakeScene(f);
  // onPreview runs while the preview waits for the user. It unchecks three entries and then
  // answers Execute.
  f.view.onPreview = [&](PreviewLists& lists) {
    lists.SetChecked(PreviewList::New, 0, false);     // the folder a\: the copy makes it anyway
    lists.SetChecked(PreviewList::Edit, 0, false);    // b.txt
    lists.SetChecked(PreviewList::Delete, 0, false);  // c.txt (sorted first)
    f.state.PreviewClicked = PreviewAnswer::Execute;
  };
  RunContext& run = f.NewRun();
  RunPhasesInOrder(run);

  EXPECT_EQ(f.view.previewsShown, 1);
  EXPECT_EQ(f.view.progressAfterPreview, 1);
  EXPECT_EQ(FolderNames(f.folder2), (Lines{L"a", L"b.txt", L"c.txt"}));
  EXPECT_EQ(ReadFileBytes(f.folder2 + L"a\\x.txt"), "x");
  EXPECT_EQ(ReadFileBytes(f.folder2 + L"b.txt"), "old b");
  EXPECT_TRUE(f.state.MailReport.empty());

  // After execution the counters hold what was carried out: one copy and one deleted file, with
  // the folder removal not counted in Dir2DelFiles. CheckedCount drops to 0, and the progress bar
  // ends at its maximum.
  EXPECT_EQ(run.copyCount, 1u);
  EXPECT_EQ(run.counters.Dir2SyncFiles, 1);
  EXPECT_EQ(run.counters.Dir2SucceededFiles, 1);
  EXPECT_EQ(run.counters.Dir2DelFiles, 1);
  EXPECT_EQ(f.preview.CheckedCount(), 0);
  EXPECT_EQ(f.view.remainingText, L"");
  EXPECT_EQ(f.view.totalPosition, 10);  // 6 entries and 4 detail rows
  EXPECT_EQ(f.view.totalMaximum, 10);
  ASSERT_EQ(f.state.ErrorFiles.size(), 6u);
  EXPECT_EQ(f.state.ErrorFiles[0], L"DEL:" + f.folder2 + L"z\\y.txt");
  EXPECT_EQ(f.state.ErrorFiles[2], f.folder2 + L"a\\x.txt");
  EXPECT_EQ(f.state.ErrorFiles[4], L"-");
}

// What the user changes while the preview waits was not what they chose:
// an entry whose source or target no longer has the planned size and time
// stamp is skipped with a warning line naming the changed file.
TEST(PreviewExecution, AnItemChangedDuringTheWaitIsSkippedWithAWarning) {
  RunContextFixture f(L"preview-changed");
  MakeScene(f);
  f.view.onPreview = [&](PreviewLists&) {
    WriteFileAged(f.folder1 + L"a\\x.txt", "x edited", 30);   // a new file's source
    WriteFileAged(f.folder2 + L"b.txt", "b edited there", 30);  // an update's target
    WriteFileAged(f.folder2 + L"c.txt", "c edited", 30);        // a file to delete
    f.state.PreviewClicked = PreviewAnswer::Execute;
  };
  RunContext& run = f.NewRun();
  RunPhasesInOrder(run);

  EXPECT_FALSE(PathExists(f.folder2 + L"a\\x.txt"));
  EXPECT_EQ(ReadFileBytes(f.folder2 + L"b.txt"), "b edited there");
  EXPECT_EQ(ReadFileBytes(f.folder2 + L"c.txt"), "c edited");
  // Each changed entry is skipped with its own report line, and WarningsEx is set. The unchanged
  // y.txt is still deleted. No copy runs, so copyCount and Dir2SyncFiles end at 0, and the skipped
  // entries are unchecked as well.
  EXPECT_FALSE(PathExists(f.folder2 + L"z\\y.txt")) << "an unchanged entry is carried out";
  const Lines expected{L"[32]" + f.folder1 + L"a\\x.txt[283]", L"[32]" + f.folder2 + L"b.txt[283]",
                       L"[32]" + f.folder2 + L"c.txt[283]"};
  EXPECT_EQ(f.state.MailReport, expected);
  EXPECT_TRUE(f.state.WarningsEx);
  EXPECT_EQ(run.copyCount, 0u);
  EXPECT_EQ(run.counters.Dir2SyncFiles, 0);
  EXPECT_EQ(run.counters.Dir2DelFiles, 1);
  EXPECT_EQ(f.preview.CheckedCount(), 0);
}

TEST(PreviewExecution, AFailedCopyIsRecordedAsWithoutPreviewAndLeavesTheTwoWayState) {
  RunContextFixture f(L"preview-fail");
  f.MakeTwoWay(false);
  f.settings.preview = true;
  const std::wstring source = f.folder2 + L"held.txt";
  const std::wstring copied = f.folder2 + L"free.txt";
  WriteFileAged(source, "held", 60);
  WriteFileAged(copied, "free", 60);
  UniqueFileHandle holder;
  f.view.onPreview = [&](PreviewLists&) {
    // Opening the source with share mode 0 during the wait makes the copy's read open fail once
    // Execute runs.
    holder.Reset(CreateFileW(source.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    f.state.PreviewClicked = PreviewAnswer::Execute;
  };
  RunContext& run = f.NewRun(TwoWayState());
  RunPhasesInOrder(run);
  holder.Reset();

  ASSERT_EQ(f.state.MailReport.size(), 1u);
  EXPECT_TRUE(f.state.MailReport[0].starts_with(L"[32]" + source + L"[35]" + f.folder1 + L"held.txt[36] (CreateFileRead"));
  // Dir1SyncFiles keeps both planned copies, while Dir1SucceededFiles counts only free.txt. The
  // failed file gets no two-way state entry; free.txt is recorded and marked as seen.
  EXPECT_EQ(run.counters.Dir1SyncFiles, 2);
  EXPECT_EQ(run.counters.Dir1SucceededFiles, 1);
  const StateList& entries = run.twoWay->Entries();
  EXPECT_FALSE(entries.contains(f.folder1 + L"held.txt"));
  EXPECT_TRUE(entries.contains(f.folder1 + L"free.txt"));
  EXPECT_TRUE(run.twoWay->Seen().contains(f.folder1 + L"free.txt"));
}

// A two-way file edited in Folder 1 since the last run, listed for a copy
// to Folder 2. Until the copy is carried out, the state keeps what the last
// run recorded, so that a later change of the Folder-2 copy is a conflict
// and not a change to carry over Folder 1's edit.
TEST(PreviewExecution, AnEntryNotCarriedOutKeepsTheStateEntriesOfTheLastRun) {
  enum class Wait { Unchecked, TargetEdited, Cancelled, CarriedOut };
  for (const Wait wait : {Wait::Unchecked, Wait::TargetEdited, Wait::Cancelled, Wait::CarriedOut}) {
    RunContextFixture f(L"preview-state-" + std::to_wstring(static_cast<int>(wait)));
    f.MakeTwoWay(true);
    f.settings.preview = true;
    const std::wstring path1 = f.folder1 + L"f.txt", path2 = f.folder2 + L"f.txt";
    WriteFileAged(path1, "last run", 600);
    WriteFileAged(path2, "last run", 600);
    // `recorded` is the stamp of the content both sides shared at the last run. Folder 1 is then
    // rewritten with a smaller age, which makes it newer than that record.
    const double recorded = FactsOf(path1).date;
    WriteFileAged(path1, "edited", 60);
    f.view.onPreview = [&](PreviewLists& lists) {
      if (wait == Wait::Unchecked) lists.SetChecked(PreviewList::Edit, 0, false);
      if (wait == Wait::TargetEdited) WriteFileAged(path2, "edited there", 30);
      f.state.PreviewClicked = wait == Wait::Cancelled ? PreviewAnswer::Cancel : PreviewAnswer::Execute;
    };
    RunContext& run = f.NewRun(TwoWayState(StateList{{path1, recorded}, {path2, recorded}}, Win32Clock().Now()));
    RunPhasesInOrder(run);

    // Every scenario plans the same single update. Only the carried-out one overwrites Folder 2's
    // copy and records Folder 1's new stamp for both paths; the others leave both at `recorded`.
    ASSERT_EQ(f.preview.Count(PreviewList::Edit), 1) << static_cast<int>(wait);
    if (wait == Wait::CarriedOut) {
      EXPECT_EQ(ReadFileBytes(path2), "edited");
      EXPECT_EQ(run.twoWay->Recorded(path1), FactsOf(path1).date);
      EXPECT_EQ(run.twoWay->Recorded(path2), FactsOf(path1).date);
    } else {
      EXPECT_NE(ReadFileBytes(path2), "edited") << static_cast<int>(wait);
      EXPECT_EQ(run.twoWay->Recorded(path1), recorded) << static_cast<int>(wait);
      EXPECT_EQ(run.twoWay->Recorded(path2), recorded) << static_cast<int>(wait);
    }
  }
}

TEST(PreviewExecution, VerifiesACopyFromFolderTwoAgainstItsSource) {
  RunContextFixture f(L"preview-verify");
  // dirUp without dirDown copies from Folder 2 to Folder 1, and verification compares each copy
  // with its source.
  f.settings.dirDown = false;
  f.settings.dirUp = true;
  f.settings.preview = true;
  f.settings.verification = true;
  WriteFileAged(f.folder2 + L"v.bin", RandomBytes(9000, 5), 60);
  f.view.onPreview = [&](PreviewLists&) { f.state.PreviewClicked = PreviewAnswer::Execute; };
  RunContext& run = f.NewRun();
  CorruptingCopyIo corrupting;
  // The copy I/O is swapped after NewRun and before the phases run, so each copy of this run goes
  // through CorruptingCopyIo. The failed check yields one report line naming source and target,
  // and nothing counts as succeeded.
  run.copyIo = &corrupting;
  RunPhasesInOrder(run);
  const std::wstring line = L"[32]" + f.folder2 + L"v.bin[33]" + f.folder1 + L"v.bin[34]";
  EXPECT_EQ(f.state.MailReport, (Lines{line}));
  EXPECT_EQ(run.counters.Dir1SucceededFiles, 0);
}

TEST(PreviewExecution, ACancelDuringExecutionLeavesTheRestUndone) {
  RunContextFixture f(L"preview-cancel");
  f.settings.preview = true;
  for (const wchar_t* name : {L"1.txt", L"2.txt", L"3.txt"}) WriteFileAged(f.folder1 + name, "n", 60);
  f.view.onPreview = [&](PreviewLists&) { f.state.PreviewClicked = PreviewAnswer::Execute; };
  // onMessages runs while the program handles messages. It asks for a cancel once execution has
  // started and 1.txt has arrived in Folder 2.
  f.view.onMessages = [&] {
    if (f.view.progressAfterPreview > 0 && PathExists(f.folder2 + L"1.txt")) f.state.CancelSynchronisation = true;
  };
  RunPhasesInOrder(f.NewRun());
  // Only 1.txt is copied, and the two entries that were not carried out stay checked.
  EXPECT_EQ(FolderNames(f.folder2), (Lines{L"1.txt"}));
  EXPECT_EQ(f.preview.CheckedCount(), 2);
}

}  // namespace
}  // namespace mv::test
