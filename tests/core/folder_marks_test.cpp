/*
 * Checks FolderMarks, which records relative folder keys ending in a backslash as unknown or as
 * links, and JobFolderMarks, which holds one such set per side. The cases expect matching that
 * ignores case and goes by whole path parts, so a name that only begins like a marked folder is
 * not covered.
 */
#include "app/fs/folder_marks.h"

#include <gtest/gtest.h>

namespace mv::test {
namespace {

// InUnknown holds for the marked folder and everything below it; HoldsUnknown holds for the folder
// and each folder above it, up to the empty job folder key.
TEST(FolderMarks, UnknownFoldersCoverWhatTheyHold) {
  FolderMarks marks;
  EXPECT_FALSE(marks.InUnknown(L"a\\b.txt"));
  marks.MarkUnknown(L"Docs\\Private\\");
  struct Case {
    const wchar_t* key;
    bool inUnknown;
    bool holdsUnknown;
  };
  const Case cases[] = {
      {L"Docs\\Private\\", true, true},          // the folder itself
      {L"docs\\PRIVATE\\a.txt", true, false},    // below it, in any spelling
      {L"Docs\\Private\\x\\y\\z.txt", true, false},
      {L"Docs\\", false, true},                  // its parent holds it
      {L"", false, true},                        // so does the job folder
      {L"Docs\\Privates\\a.txt", false, false},  // a name that only begins alike
      {L"Docs\\Private.txt", false, false},
      {L"Other\\a.txt", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(marks.InUnknown(c.key), c.inUnknown) << c.key;
    EXPECT_EQ(marks.HoldsUnknown(c.key), c.holdsUnknown) << c.key;
  }
}

// The empty key marks the job folder itself, which covers every key, the empty one included.
TEST(FolderMarks, AnUnknownJobFolderCoversEverything) {
  FolderMarks marks;
  marks.MarkUnknown(L"");
  for (const wchar_t* key : {L"", L"a.txt", L"x\\", L"x\\y\\z.txt"}) EXPECT_TRUE(marks.InUnknown(key)) << key;
}

// Unlike InUnknown, BehindLink is false for the marked folder itself, and IsLink finds the mark
// written in another case.
TEST(FolderMarks, OnlyWhatLiesBehindALinkIsBehindIt) {
  FolderMarks marks;
  marks.MarkLink(L"Backup\\Link\\");
  struct Case {
    const wchar_t* key;
    bool behind;
  };
  const Case cases[] = {
      {L"Backup\\Link\\", false},  // the link itself may go
      {L"backup\\link\\a.txt", true},
      {L"Backup\\Link\\deep\\", true},
      {L"Backup\\Link\\deep\\b.txt", true},
      {L"Backup\\", false},
      {L"Backup\\Linked\\a.txt", false},
      {L"Backup\\Link.txt", false},
  };
  for (const Case& c : cases) EXPECT_EQ(marks.BehindLink(c.key), c.behind) << c.key;
  EXPECT_TRUE(marks.IsLink(L"BACKUP\\LINK\\"));
}

// The job-wide queries hold when either side holds them; here only side two carries a mark.
TEST(FolderMarks, EitherSideUnknownCountsForTheJob) {
  JobFolderMarks marks;
  marks.two.MarkUnknown(L"sub\\");
  EXPECT_TRUE(marks.InUnknown(L"sub\\f.txt"));
  EXPECT_TRUE(marks.HoldsUnknown(L""));
  EXPECT_FALSE(marks.InUnknown(L"f.txt"));
}

}  // namespace
}  // namespace mv::test
