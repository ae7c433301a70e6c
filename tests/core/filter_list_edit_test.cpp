/*
 * Tests the edits of a job's include and exclude lists. Entries are added with either an exact or
 * a case-ignoring duplicate test, including fixed masks for the recycle bin, virtual memory files
 * and the temp folder. A picked file or folder becomes an entry relative to Folder 1 or else
 * Folder 2, and the warning for a pick outside both is built from two messages. Removing or
 * editing entries may empty an exclude list, but an include list that would become empty is
 * refilled with "*.*".
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/jobs/filter_list_edit.h"
#include "common/messages.h"

namespace mv::test {
namespace {

using Entries = std::vector<std::wstring>;
// kExact counts an entry as a duplicate only on an exact match, while kAnyCase ignores letter
// case.
constexpr auto kExact = DuplicateTest::Exact;
constexpr auto kAnyCase = DuplicateTest::IgnoreCase;

TEST(FilterListEdit, AddsOncePerListByTheCommandsDuplicateTest) {
  struct Step {
    const char* what;
    int tab;
    std::wstring entry;
    DuplicateTest test;
    bool added;
  };
  // The first list is the include list and the second the exclude list, as the checks at the end
  // show.
  SyncFilterLists lists{{L"*.*"}, {L"\\Daten\\a.txt"}};
  // The steps run in order on the same lists, so each one sees what the earlier ones added. An
  // empty text is never added under either test.
  const std::vector<Step> steps = {
      {"picked file already listed", kExcludeTab, L"\\Daten\\a.txt", kExact, false},
      {"picked file differing in case is another entry", kExcludeTab, L"\\DATEN\\a.txt", kExact, true},
      {"typed mask differing in case is the same entry", kExcludeTab, L"\\daten\\A.TXT", kAnyCase, false},
      {"the include tab has its own list", kIncludeTab, L"\\Daten\\a.txt", kExact, true},
      {"typed mask on the include tab", kIncludeTab, L"*.DOC", kAnyCase, true},
      {"typed mask again in another case", kIncludeTab, L"*.doc", kAnyCase, false},
      {"recycle bin", kExcludeTab, kRecycleBinMask, kAnyCase, true},
      {"recycle bin in other case", kExcludeTab, L"\\$RECYCLE.BIN\\*", kAnyCase, false},
      {"empty text, exact", kExcludeTab, L"", kExact, false},
      {"empty text, any case", kExcludeTab, L"", kAnyCase, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    EXPECT_EQ(AddFilterEntry(lists, s.tab, s.entry, s.test), s.added);
  }
  EXPECT_EQ(lists.include, (Entries{L"*.*", L"\\Daten\\a.txt", L"*.DOC"}));
  EXPECT_EQ(lists.exclude, (Entries{L"\\Daten\\a.txt", L"\\DATEN\\a.txt", L"\\$Recycle.Bin\\*"}));
}

TEST(FilterListEdit, VirtualMemoryGivesThreeEntriesEachAddedOnce) {
  SyncFilterLists lists{{L"*.*"}, {L"\\PAGEFILE.SYS"}};
  std::vector<bool> added;
  // Pagefile is the mask already present, as "\PAGEFILE.SYS", so only hiberfil and swapfile are
  // added to the exclude list.
  for (const wchar_t* mask : kVirtualMemoryMasks) added.push_back(AddFilterEntry(lists, kExcludeTab, mask, kAnyCase));
  EXPECT_EQ(added, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(lists.exclude, (Entries{L"\\PAGEFILE.SYS", L"\\hiberfil.sys", L"\\swapfile.sys"}));
  // The include list holds none of the three masks yet, so all three are appended after "*.*".
  for (const wchar_t* mask : kVirtualMemoryMasks) AddFilterEntry(lists, kIncludeTab, mask, kAnyCase);
  EXPECT_EQ(lists.include, (Entries{L"*.*", L"\\hiberfil.sys", L"\\pagefile.sys", L"\\swapfile.sys"}));
}

TEST(FilterListEdit, TempFolderMaskEndsInAStarAndNeedsAFolder) {
  // Exactly one backslash is placed before the star whether or not the folder ends in one, and an
  // empty folder gives no mask.
  EXPECT_EQ(TempFolderMask(L"C:\\Users\\Anna\\AppData\\Local\\Temp\\"), L"C:\\Users\\Anna\\AppData\\Local\\Temp\\*");
  EXPECT_EQ(TempFolderMask(L"C:\\Windows\\Temp"), L"C:\\Windows\\Temp\\*");
  EXPECT_EQ(TempFolderMask(L""), std::nullopt);
}

TEST(FilterListEdit, PickedFilesAndFoldersBecomeEntriesFromTheJobFoldersBackslash) {
  struct Case {
    const char* what;
    PickedItem item;
    std::wstring path;
    std::wstring folder1;
    std::wstring folder2;
    std::optional<std::wstring> entry;
  };
  const auto kFile = PickedItem::File;
  const auto kFolder = PickedItem::Folder;
  // The entry is the path below the job folder, starting with a backslash, in the picked item's
  // own spelling. A folder gets "\*" added, and the job folder itself becomes "\*". A "\\?\" or
  // "\\?\UNC\" form on either the folder or the path matches the plain form. Folder 1 is tried
  // first, and only a whole folder name matches.
  const std::vector<Case> cases = {
      {"file in Folder 1", kFile, L"C:\\Daten\\Briefe\\a.txt", L"C:\\Daten\\", L"D:\\Ziel\\", L"\\Briefe\\a.txt"},
      {"file in Folder 2", kFile, L"D:\\Ziel\\b.doc", L"C:\\Daten\\", L"D:\\Ziel\\", L"\\b.doc"},
      {"letter case ignored, the file's kept", kFile, L"c:\\DATEN\\Briefe\\A.txt", L"C:\\Daten\\", L"D:\\Ziel\\",
       L"\\Briefe\\A.txt"},
      {"folder without trailing backslash", kFile, L"C:\\Daten\\a.txt", L"C:\\Daten", L"D:\\Ziel", L"\\a.txt"},
      {"job folder with long paths, plain file", kFile, L"C:\\Daten\\a.txt", L"\\\\?\\C:\\Daten\\", L"D:\\Ziel\\",
       L"\\a.txt"},
      {"network job folder with long paths", kFile, L"\\\\nas\\share\\x\\a.txt", L"C:\\Daten\\",
       L"\\\\?\\UNC\\nas\\share\\", L"\\x\\a.txt"},
      {"plain network folder, extended file", kFile, L"\\\\?\\UNC\\nas\\share\\a.txt", L"C:\\Daten\\",
       L"\\\\nas\\share\\", L"\\a.txt"},
      {"Folder 1 is tested first", kFile, L"C:\\Daten\\Sub\\a.txt", L"C:\\Daten\\", L"C:\\Daten\\Sub\\",
       L"\\Sub\\a.txt"},
      {"a name that only begins like the folder", kFile, L"C:\\Daten2\\a.txt", L"C:\\Daten\\", L"D:\\Ziel\\",
       std::nullopt},
      {"file outside both", kFile, L"E:\\a.txt", L"C:\\Daten\\", L"D:\\Ziel\\", std::nullopt},
      {"empty job folders hold nothing", kFile, L"C:\\a.txt", L"", L"", std::nullopt},
      {"folder in Folder 1", kFolder, L"C:\\Daten\\Briefe", L"C:\\Daten\\", L"D:\\Ziel\\", L"\\Briefe\\*"},
      {"folder with trailing backslash", kFolder, L"D:\\Ziel\\Alt\\2025\\", L"C:\\Daten\\", L"D:\\Ziel\\",
       L"\\Alt\\2025\\*"},
      {"folder, long paths", kFolder, L"C:\\Daten\\Briefe", L"\\\\?\\C:\\Daten\\", L"D:\\Ziel\\", L"\\Briefe\\*"},
      {"the job folder itself takes everything", kFolder, L"C:\\Daten", L"C:\\Daten\\", L"D:\\Ziel\\", L"\\*"},
      {"folder outside both", kFolder, L"E:\\Briefe", L"C:\\Daten\\", L"D:\\Ziel\\", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PickedFilterEntry(c.item, c.path, c.folder1, c.folder2), c.entry);
  }
}

TEST(FilterListEdit, TheRefusalNamesTheKindOfItemOnTwoLines) {
  LangStrings strings;
  strings.Set(static_cast<int>(Msg::FileOutsideJobFolders), L"Datei liegt au\u00DFerhalb.");
  strings.Set(static_cast<int>(Msg::ChooseFileInsideJobFolders), L"Datei w\u00E4hlen.");
  strings.Set(static_cast<int>(Msg::FolderOutsideJobFolders), L"Ordner liegt au\u00DFerhalb.");
  strings.Set(static_cast<int>(Msg::ChooseFolderInsideJobFolders), L"Ordner w\u00E4hlen.");
  // The text is the "outside" message for the item kind, then CRLF, then the matching "choose"
  // message.
  EXPECT_EQ(OutsideJobFoldersWarning(strings, PickedItem::File), L"Datei liegt au\u00DFerhalb.\r\nDatei w\u00E4hlen.");
  EXPECT_EQ(OutsideJobFoldersWarning(strings, PickedItem::Folder),
            L"Ordner liegt au\u00DFerhalb.\r\nOrdner w\u00E4hlen.");
}

TEST(FilterListEdit, RemovingKeepsAnIncludeListFromBecomingEmpty) {
  struct Case {
    const char* what;
    FilterList list;
    Entries before;
    std::vector<std::size_t> indices;
    Entries after;
  };
  // Indices may come in any order, repeat or lie past the end, and the extra or out-of-range ones
  // are ignored. Emptying the include list leaves "*.*", while the exclude list may end up empty.
  const std::vector<Case> cases = {
      {"the only include entry", FilterList::Include, {L"*.txt"}, {0}, {L"*.*"}},
      {"all include entries, in any order", FilterList::Include, {L"*.txt", L"*.doc", L"a"}, {2, 0, 1}, {L"*.*"}},
      {"some include entries", FilterList::Include, {L"*.txt", L"*.doc", L"a"}, {0, 2}, {L"*.doc"}},
      {"the last exclude entry", FilterList::Exclude, {L"*.tmp"}, {0}, {}},
      {"selected twice or beyond the end", FilterList::Exclude, {L"a", L"b", L"c"}, {1, 1, 7}, {L"a", L"c"}},
      {"nothing selected", FilterList::Include, {L"*.txt"}, {}, {L"*.txt"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Entries entries = c.before;
    RemoveFilterEntries(entries, c.list, c.indices);
    EXPECT_EQ(entries, c.after);
  }
}

TEST(FilterListEdit, AnEntryEditedToNothingGoesAway) {
  struct Case {
    const char* what;
    FilterList list;
    Entries before;
    std::size_t index;
    std::wstring text;
    Entries after;
  };
  // An emptied row is removed rather than kept as an empty entry. If that empties the include
  // list, it gets "*.*" back. A row past the end changes nothing.
  const std::vector<Case> cases = {
      {"include entry changed", FilterList::Include, {L"*.*", L"*.txt"}, 1, L"*.doc", {L"*.*", L"*.doc"}},
      {"include entry emptied", FilterList::Include, {L"*.txt", L"*.doc"}, 0, L"", {L"*.doc"}},
      {"the only include entry emptied", FilterList::Include, {L"*.txt"}, 0, L"", {L"*.*"}},
      {"exclude entry emptied", FilterList::Exclude, {L"*.tmp", L"\\x\\*"}, 1, L"", {L"*.tmp"}},
      {"the only exclude entry emptied", FilterList::Exclude, {L"*.tmp"}, 0, L"", {}},
      {"exclude entry changed", FilterList::Exclude, {L"*.tmp"}, 0, L"*.bak", {L"*.bak"}},
      {"row beyond the end", FilterList::Exclude, {L"*.tmp"}, 3, L"", {L"*.tmp"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Entries entries = c.before;
    EditFilterEntry(entries, c.list, c.index, c.text);
    EXPECT_EQ(entries, c.after);
  }
}

}  // namespace
}  // namespace mv::test
