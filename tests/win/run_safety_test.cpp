// What a run does not do to files it could not see or was not asked about: a
// folder whose listing failed, files behind a link, a question left
// unanswered. On real folders, with the listing failures injected through
// the scan seam.

#include "app/run/run_phases_win.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "app/fs/path_system_win.h"
#include "app/fs/scan_win.h"
#include "tests/support/failing_scan_file_system.h"
#include "tests/support/file_bytes_win.h"
#include "tests/support/run_context_fixture_win.h"
#include "tests/support/unix_link_win.h"
#include "tests/support/wine_win.h"

namespace mv::test {
namespace {

constexpr std::uint32_t kAccessDenied = 5;

// Folder 1 holds new.txt and sub\a.txt (newer than Folder 2's copy).
// Folder 2 holds the old sub\a.txt and the surplus files sub\b.txt,
// sub\deep\c.txt and top.txt.
void MakeMirrorScene(RunContextFixture& f) {
  CreateDirectoryW((f.folder1 + L"sub").c_str(), nullptr);
  WriteFileAged(f.folder1 + L"new.txt", "new", 60);
  WriteFileAged(f.folder1 + L"sub\\a.txt", "new a", 60);
  CreateDirectoryW((f.folder2 + L"sub").c_str(), nullptr);
  CreateDirectoryW((f.folder2 + L"sub\\deep").c_str(), nullptr);
  WriteFileAged(f.folder2 + L"sub\\a.txt", "old a", 6000);
  WriteFileAged(f.folder2 + L"sub\\b.txt", "b", 600);
  WriteFileAged(f.folder2 + L"sub\\deep\\c.txt", "c", 600);
  WriteFileAged(f.folder2 + L"top.txt", "top", 600);
}

// A mirror with deletion whose listing of one folder fails: nothing in that
// folder is copied over or deleted on either side, the rest of the run goes
// on, and the failure is a warning naming the folder.
TEST(UnlistableFolder, AMirrorLeavesTheUnknownSubtreeAsItIs) {
  struct Case {
    const wchar_t* name;
    bool failInOne;          // the failing folder is in Folder 1 (else Folder 2)
    const wchar_t* relative; // the failing folder below its job folder
    bool restSynced;         // new.txt copied and top.txt deleted
  };
  const Case cases[] = {
      {L"source-sub", true, L"sub\\", true},
      {L"target-sub", false, L"sub\\", true},
      {L"source-root", true, L"", false},
      {L"target-root", false, L"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name);
    RunContextFixture f(std::wstring(L"unlistable-") + c.name);
    f.settings.delOthers = true;
    MakeMirrorScene(f);
    Win32ScanFileSystem system;
    FailingScanFileSystem failing(system);
    const std::wstring folder = (c.failInOne ? f.folder1 : f.folder2) + c.relative;
    failing.FailListing(folder, kAccessDenied);
    f.scanFileSystem = &failing;
    RunContext& run = f.NewRun();
    RunPhasesInOrder(run);

    EXPECT_EQ(ReadFileBytes(f.folder2 + L"sub\\a.txt"), "old a") << "not copied over";
    EXPECT_TRUE(PathExists(f.folder2 + L"sub\\b.txt")) << "not deleted";
    EXPECT_TRUE(PathExists(f.folder2 + L"sub\\deep\\c.txt"));
    EXPECT_TRUE(DirExists(f.folder2 + L"sub\\deep\\"));
    EXPECT_EQ(PathExists(f.folder2 + L"new.txt"), c.restSynced);
    EXPECT_EQ(PathExists(f.folder2 + L"top.txt"), !c.restSynced);
    EXPECT_EQ(ReadFileBytes(f.folder1 + L"sub\\a.txt"), "new a");

    std::wstring shown = folder;
    if (!shown.empty() && shown.back() == L'\\') shown.pop_back();
    const std::wstring warning = L"[279]" + shown + L"[280] (FindFirstFileEx";
    const auto named = [&warning](const std::wstring& line) { return line.rfind(warning, 0) == 0; };
    EXPECT_EQ(std::count_if(f.state.ErrorFiles.begin(), f.state.ErrorFiles.end(), named), 1);
    EXPECT_EQ(std::count_if(f.state.MailReport.begin(), f.state.MailReport.end(), named), 1);
    EXPECT_TRUE(f.state.WarningsEx) << "the run's result counts the warning";
  }
}

// A two-way job whose Folder 1 cannot list a folder after an earlier run:
// the other side's copies are not taken for deleted here, and their state
// entries survive, so a later run that lists everything changes nothing.
TEST(UnlistableFolder, ATwoWayRunKeepsTheOtherSideAndTheState) {
  RunContextFixture f(L"unlistable-twoway");
  f.MakeTwoWay(true);
  CreateDirectoryW((f.folder1 + L"sub").c_str(), nullptr);
  WriteFileAged(f.folder1 + L"sub\\a.txt", "a", 600);
  WriteFileAged(f.folder1 + L"top.txt", "top", 600);
  RunPhasesInOrder(f.NewRun(TwoWayState()));
  ASSERT_EQ(ReadFileBytes(f.folder2 + L"sub\\a.txt"), "a");
  const TwoWayState afterFirst = StateForNextRun(f.Run());

  Win32ScanFileSystem system;
  FailingScanFileSystem failing(system);
  failing.FailListing(f.folder1 + L"sub\\", kAccessDenied);
  f.scanFileSystem = &failing;
  RunContext& second = f.NewRun(afterFirst);
  RunPhasesInOrder(second);
  EXPECT_EQ(ReadFileBytes(f.folder2 + L"sub\\a.txt"), "a") << "not deleted as gone from Folder 1";
  EXPECT_TRUE(f.view.questions.empty());
  EXPECT_TRUE(second.twoWay->Recorded(f.folder2 + L"sub\\a.txt")) << "the state keeps the unseen pair";
  EXPECT_TRUE(second.twoWay->Recorded(f.folder1 + L"sub\\a.txt"));
  const TwoWayState afterSecond = StateForNextRun(second);

  f.scanFileSystem = nullptr;
  RunContext& third = f.NewRun(afterSecond);
  RunPhasesInOrder(third);
  EXPECT_EQ(ReadFileBytes(f.folder1 + L"sub\\a.txt"), "a");
  EXPECT_EQ(ReadFileBytes(f.folder2 + L"sub\\a.txt"), "a");
  EXPECT_EQ(third.counters.Dir1DelFiles + third.counters.Dir2DelFiles, 0);
  EXPECT_TRUE(f.view.questions.empty());
}

// A mirror with deletion whose target holds a link to a folder outside the
// job: the scan follows the link, but no deletion reaches behind it, and the
// link stays too (removing a link is not safe on every platform: Wine removes
// the folder it points to).
TEST(FolderLink, AMirrorNeverDeletesBehindALinkInTheTarget) {
  RunContextFixture f(L"link-target");
  f.settings.delOthers = true;
  f.options.FollowLinks = true;
  const std::wstring outside = MakeTestFolder(L"link-target-outside");
  WriteFileAged(outside + L"precious.txt", "precious", 600);
  CreateDirectoryW((outside + L"inner").c_str(), nullptr);
  WriteFileAged(outside + L"inner\\deeper.txt", "deeper", 600);
  ASSERT_TRUE(MakeUnixFolderLink(f.folder2 + L"link", outside.substr(0, outside.size() - 1)));
  WriteFileAged(f.folder2 + L"surplus.txt", "s", 600);
  RunContext& run = f.NewRun();
  ASSERT_TRUE(run.fileList.Contains(L"link\\precious.txt")) << "the scan follows the link";
  RunPhasesInOrder(run);

  EXPECT_EQ(ReadFileBytes(outside + L"precious.txt"), "precious");
  EXPECT_EQ(ReadFileBytes(outside + L"inner\\deeper.txt"), "deeper");
  EXPECT_TRUE(DirExists(outside + L"inner\\"));
  EXPECT_NE(GetFileAttributesW((f.folder2 + L"link").c_str()) & FILE_ATTRIBUTE_REPARSE_POINT, 0u);
  EXPECT_FALSE(PathExists(f.folder2 + L"surplus.txt")) << "deletions outside the link go on";
  EXPECT_EQ(run.counters.Dir2DelFiles, 1);
}

// A question that the program's quit or a cancel leaves open: the run
// carries out nothing for it and remembers nothing, whatever the dialog held.
TEST(UnansweredQuestion, ACancelDuringTheQuestionChangesNothing) {
  RunContextFixture f(L"question-cancel");
  f.MakeTwoWay(false);
  WriteFileAged(f.folder1 + L"both.txt", "one", 600);
  WriteFileAged(f.folder2 + L"both.txt", "two", 60);
  f.view.answerConflict = [&f](const ConflictQuestion&) {
    f.state.CancelSynchronisation = true;
    return ConflictReply{1, RememberAnswer::ForAllRuns};
  };
  RunContext& run = f.NewRun(TwoWayState());
  RunPhasesInOrder(run);
  ASSERT_EQ(f.view.questions.size(), 1u);
  EXPECT_EQ(ReadFileBytes(f.folder1 + L"both.txt"), "one");
  EXPECT_EQ(ReadFileBytes(f.folder2 + L"both.txt"), "two");
  for (int kind = 0; kind < kConflictKindCount; ++kind) {
    EXPECT_FALSE(f.Job().Int(RequestTypeValueName(static_cast<ConflictKind>(kind)))) << "nothing remembered";
  }
  EXPECT_FALSE(run.twoWay->Recorded(f.folder1 + L"both.txt")) << "the pair is not recorded as settled";
}

}  // namespace
}  // namespace mv::test
