/*
 * Tests PreviewLists, which sorts entries for folders to create, files to copy, files to delete
 * and folders to remove into the New, Edit and Delete lists. Each entry carries a kind, texts, a
 * tag, a checked flag and an optional detail row. CheckedCount tracks only checked file entries,
 * and RowCount counts entries plus detail rows. OneOfEach builds the shared starting state. The
 * last tests cover folder detection by trailing backslash and the size and date texts of detail
 * rows.
 */
#include "app/run/preview_lists.h"

#include <gtest/gtest.h>

#include "app/run/preview_detail.h"
#include "tests/support/test_clock.h"

namespace mv::test {
namespace {

std::vector<std::wstring> Texts(const PreviewLists& lists, PreviewList list) {
  std::vector<std::wstring> texts;
  for (const PreviewEntry& entry : lists.Entries(list)) texts.push_back(entry.text);
  return texts;
}

// One of each kind: a folder to create, a new file, a file over an existing
// target, a file to delete and a folder to remove.
PreviewLists OneOfEach() {
  PreviewLists lists;
  // The number after the paths is the tag, as the Edit entry's tag of 1 shows below; the second
  // path becomes the folder's source.
  lists.AddFolderToCreate(L"D:\\b\\sub\\", L"C:\\a\\sub\\", 2);
  lists.AddFileToCopy(L"D:\\b\\sub\\new.txt", L"C:\\a\\sub\\new.txt", 2, false, L"", L"src new");
  // The true flag sends this copy to Edit rather than New, and the two trailing texts become
  // detailText and detailSource.
  lists.AddFileToCopy(L"C:\\a\\old.txt", L"D:\\b\\old.txt", 1, true, L"target old", L"src old");
  lists.AddFileToDelete(L"D:\\b\\gone.txt", 2, L"gone detail");
  lists.AddFolderToRemove(L"D:\\b\\empty\\", 2);
  return lists;
}

TEST(PreviewLists, EachKindGoesToItsListWithItsColumnsTagAndDetailRow) {
  const PreviewLists lists = OneOfEach();
  ASSERT_EQ(lists.Count(PreviewList::New), 2);
  ASSERT_EQ(lists.Count(PreviewList::Edit), 1);
  ASSERT_EQ(lists.Count(PreviewList::Delete), 2);

  const PreviewEntry& folder = lists.Entries(PreviewList::New)[0];
  EXPECT_EQ(folder.kind, PreviewEntryKind::FolderToCreate);
  EXPECT_EQ(folder.source, L"C:\\a\\sub\\");
  EXPECT_FALSE(folder.hasDetail);

  const PreviewEntry& newFile = lists.Entries(PreviewList::New)[1];
  EXPECT_TRUE(newFile.hasDetail);
  // A new file gets a detail row even with an empty detail text, so hasDetail does not depend on
  // the text.
  EXPECT_EQ(newFile.detailText, L"");
  EXPECT_EQ(newFile.detailSource, L"src new");

  const PreviewEntry& edit = lists.Entries(PreviewList::Edit)[0];
  EXPECT_EQ(edit.tag, 1);
  EXPECT_EQ(edit.detailText, L"target old");
  EXPECT_EQ(edit.detailSource, L"src old");

  const PreviewEntry& deletion = lists.Entries(PreviewList::Delete)[0];
  EXPECT_EQ(deletion.kind, PreviewEntryKind::FileToDelete);
  // A file to delete keeps no source, only its detail text.
  EXPECT_EQ(deletion.source, L"");
  EXPECT_EQ(deletion.detailText, L"gone detail");
  EXPECT_FALSE(lists.Entries(PreviewList::Delete)[1].hasDetail);

  // Every entry, folder or file, starts checked.
  for (int list = 0; list < kPreviewListCount; ++list) {
    for (const PreviewEntry& entry : lists.Entries(static_cast<PreviewList>(list))) EXPECT_TRUE(entry.checked);
  }
  EXPECT_EQ(lists.CheckedCount(), 3);  // the three file entries
  EXPECT_EQ(lists.RowCount(), 8u);     // five entries, three detail rows
}

TEST(PreviewLists, OnlyFileEntriesMoveTheCheckedCountAndOnlyOnAChange) {
  PreviewLists lists = OneOfEach();
  lists.SetChecked(PreviewList::New, 0, false);  // folder
  // Unchecking a folder changes its flag but not the count, which follows file entries only.
  EXPECT_EQ(lists.CheckedCount(), 3);
  EXPECT_FALSE(lists.Entries(PreviewList::New)[0].checked);
  lists.SetChecked(PreviewList::New, 1, false);
  // The repeated call must not lower the count again: it moves only when the flag actually flips.
  lists.SetChecked(PreviewList::New, 1, false);
  EXPECT_EQ(lists.CheckedCount(), 2);
  lists.SetChecked(PreviewList::New, 1, true);
  EXPECT_EQ(lists.CheckedCount(), 3);
  lists.SetChecked(PreviewList::New, 7, false);  // no such entry
  EXPECT_EQ(lists.CheckedCount(), 3);
  // FileEntryDone lowers the count by one without touching any flag.
  lists.FileEntryDone();
  EXPECT_EQ(lists.CheckedCount(), 2);
}

TEST(PreviewLists, CheckAllAndInvertActOnOneList) {
  PreviewLists lists = OneOfEach();
  // Only the Delete list is cleared; its file entry takes one off the count and its folder entry
  // none.
  lists.SetAllChecked(PreviewList::Delete, false);
  EXPECT_EQ(lists.CheckedCount(), 2);
  EXPECT_FALSE(lists.Entries(PreviewList::Delete)[1].checked);
  lists.InvertChecks(PreviewList::Delete);
  lists.InvertChecks(PreviewList::New);
  EXPECT_EQ(lists.CheckedCount(), 2);  // delete file back on, new file off
  EXPECT_TRUE(lists.Entries(PreviewList::Delete)[0].checked);
  EXPECT_FALSE(lists.Entries(PreviewList::New)[0].checked);
  EXPECT_TRUE(lists.Entries(PreviewList::Edit)[0].checked);
}

TEST(PreviewLists, SortingIgnoresCaseKeepsDetailsAndPutsAFolderBeforeItsContents) {
  PreviewLists lists;
  lists.AddFileToDelete(L"D:\\b\\z\\y.txt", 2, L"y");
  lists.AddFolderToRemove(L"D:\\b\\z\\", 2);
  lists.AddFileToDelete(L"D:\\b\\A.txt", 2, L"A");
  lists.AddFileToDelete(L"D:\\b\\a b.txt", 2, L"a b");
  lists.SortByText();
  EXPECT_EQ(Texts(lists, PreviewList::Delete),
            (std::vector<std::wstring>{L"D:\\b\\a b.txt", L"D:\\b\\A.txt", L"D:\\b\\z\\", L"D:\\b\\z\\y.txt"}));
  // Details travel with their entries: A's detail sits at its new index 1, and the folder at index
  // 2 still has none.
  EXPECT_EQ(lists.Entries(PreviewList::Delete)[1].detailText, L"A");
  EXPECT_FALSE(lists.Entries(PreviewList::Delete)[2].hasDetail);
}

TEST(PreviewLists, ClearEmptiesEveryListAndTheCount) {
  PreviewLists lists = OneOfEach();
  lists.Clear();
  EXPECT_EQ(lists.RowCount(), 0u);
  EXPECT_EQ(lists.CheckedCount(), 0);
  EXPECT_EQ(lists.Count(PreviewList::Edit), 0);
}

TEST(PreviewLists, FolderEntriesAreTheTextsEndingWithABackslash) {
  EXPECT_TRUE(IsFolderEntryText(L"C:\\a\\"));
  EXPECT_FALSE(IsFolderEntryText(L"C:\\a"));
  EXPECT_FALSE(IsFolderEntryText(L""));
}

TEST(PreviewDetail, SizeIsRoundedKilobytesGroupedByDotsAndNeverZero) {
  const struct {
    std::int64_t bytes;
    const wchar_t* text;
  } cases[] = {
      {0, L"1"},           {1, L"1"},           {511, L"1"},           {512, L"1"},
      {1535, L"1"},        {1536, L"2"},        {999 * 1024, L"999"},  {1000 * 1024, L"1.000"},
      {1234567LL * 1024, L"1.234.567"},         {-1, L"1"},
  };
  for (const auto& c : cases) EXPECT_EQ(PreviewKilobytesText(c.bytes), c.text) << c.bytes;
}

TEST(PreviewDetail, StampAndSizeTextJoinsDateSizeAndUnit) {
  // 5 * 1024 * 1024 bytes are 5120 kilobytes, printed 5.120. Date and size are joined by a comma
  // and a space, and the unit is appended as given, leading space included.
  EXPECT_EQ(PreviewStampAndSizeText(At(2026, 12, 12, 15, 34), 5 * 1024 * 1024, L"dd.mm.yyyy hh:mm", L" KB"),
            L"12.12.2026 15:34, 5.120 KB");
}

}  // namespace
}  // namespace mv::test
