/*
 * Table-driven checks of the path filter: each case gives include and exclude masks, a path and
 * one of three queries, and says whether the path is filtered out. ExpectCases turns the query
 * into the FilterItem and IncludeCheck pair for IsFiltered. It then asks both overloads, the one
 * taking raw mask lists and the one taking a prebuilt FilterSet, so the two must agree on every
 * row. Folder paths end in a backslash. The groups cover extension, literal, tree, folder-files
 * and name masks, empty and unrecognised masks, and finally AddSyncFilter, which appends a mask to
 * one list of a SyncFilterLists and reports whether it did.
 */
#include "app/fs/filter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mv::test {
namespace {

// The three questions the folder scan asks.
enum class Query { File, FolderKey, FolderEntry };

// One row of the table; filtered is the expected IsFiltered result, where true means the path is
// left out of the scan.
struct FilterCase {
  const char* what;
  std::vector<std::wstring> include;
  std::vector<std::wstring> exclude;
  std::wstring path;
  Query query;
  bool filtered;
};

using Masks = std::vector<std::wstring>;
// kAll as include lets every file through, so exclude cases test the excludes alone; kNone is an
// empty list.
const Masks kAll = {L"*.*"};
const Masks kNone = {};

void ExpectCases(const std::vector<FilterCase>& cases) {
  for (const FilterCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Only Query::File asks as a file; both folder queries ask as a folder and differ only in the
    // include check.
    const FilterItem item = c.query == Query::File ? FilterItem::File : FilterItem::Folder;
    // FolderEntry skips the include masks, so a folder is entered even when includes would leave
    // it out; FolderKey applies them as well.
    const IncludeCheck check = c.query == Query::FolderEntry ? IncludeCheck::Skip : IncludeCheck::Check;
    EXPECT_EQ(IsFiltered(c.path, c.include, c.exclude, item, check), c.filtered);
    // Both overloads must give the same answer for every row, so a change to one has to be
    // mirrored in the other.
    EXPECT_EQ(IsFiltered(c.path, FilterSet(c.include, c.exclude), item, check), c.filtered);
  }
}

TEST(IsFiltered, ExtensionMasksAndIncludeAll) {
  // Extension matches ignore case and use only the last extension, so a.txt.bak is no .txt file.
  // The mask *. takes names ending in a dot, not names with no dot. Including *.* or * takes
  // everything, while excluding *.* takes nothing away. An exclude *.tmp does not block a folder
  // named x.tmp.
  ExpectCases({
      {"excluded extension", kAll, {L"*.tmp"}, L"c:\\d\\a.tmp", Query::File, true},
      {"other extension passes", kAll, {L"*.tmp"}, L"c:\\d\\a.txt", Query::File, false},
      {"folder named like the extension gets a key", kAll, {L"*.tmp"}, L"c:\\d\\x.tmp\\", Query::FolderKey, false},
      {"folder named like the extension is entered", kAll, {L"*.tmp"}, L"c:\\d\\x.tmp\\", Query::FolderEntry, false},
      {"include extension ignores case", {L"*.txt"}, kNone, L"c:\\d\\a.TXT", Query::File, false},
      {"include extension leaves other files out", {L"*.txt"}, kNone, L"c:\\d\\a.doc", Query::File, true},
      {"extension must be the last one", {L"*.txt"}, kNone, L"c:\\d\\a.txt.bak", Query::File, true},
      {"file-mask include gives folders no key", {L"*.txt"}, kNone, L"c:\\d\\sub\\", Query::FolderKey, true},
      {"file-mask include still enters folders", {L"*.txt"}, kNone, L"c:\\d\\sub\\", Query::FolderEntry, false},
      {"no extension, mask *.", {L"*."}, kNone, L"c:\\d\\noext", Query::File, true},
      {"no extension, mask *.txt", {L"*.txt"}, kNone, L"c:\\d\\noext", Query::File, true},
      {"name ending in a dot, mask *.", {L"*."}, kNone, L"c:\\d\\dot.", Query::File, false},
      {"lone * includes everything", {L"*"}, kNone, L"c:\\d\\a.doc", Query::File, false},
      {"lone * gives folders keys", {L"*"}, kNone, L"c:\\d\\sub\\", Query::FolderKey, false},
      {"*.* among others includes everything", {L"*.txt", L"*.*"}, kNone, L"c:\\d\\a.doc", Query::File, false},
      {"exclude *.* leaves no file out", kAll, {L"*.*"}, L"c:\\d\\a.txt", Query::File, false},
      {"exclude *.* leaves no nameless file out", kAll, {L"*.*"}, L"c:\\d\\noext", Query::File, false},
      {"exclude *.* leaves no folder out", kAll, {L"*.*"}, L"c:\\d\\sub\\", Query::FolderKey, false},
  });
}

TEST(IsFiltered, LiteralMasks) {
  // keep mixes a file mask with a literal text mask; the first cases show the literal include
  // overriding excludes, which *.txt alone does not do.
  const Masks keep = {L"*.txt", L"\\keep\\"};
  ExpectCases({
      {"literal include wins over an exclude", keep, {L"*.doc"}, L"c:\\d\\keep\\a.doc", Query::File, false},
      {"literal include wins over a literal exclude", keep, {L"\\keep\\"}, L"c:\\d\\keep\\a.doc", Query::File,
       false},
      {"without the literal the exclude applies", keep, {L"*.doc"}, L"c:\\d\\other\\a.doc", Query::File, true},
      {"literal include gives a folder no key", {L"\\keep\\"}, kNone, L"c:\\d\\keep\\", Query::FolderKey, true},
      {"literal exclude hits the job folder's part", kAll, {L"\\temp\\"}, L"c:\\temp\\job\\a.txt", Query::File,
       true},
      {"literal exclude stops entering", kAll, {L"\\temp\\"}, L"c:\\temp\\job\\sub\\", Query::FolderEntry, true},
      {"literal exclude needs the whole text", kAll, {L"\\temp\\"}, L"c:\\d\\temp", Query::File, false},
      {"system file mask", kAll, {L"\\pagefile.sys"}, L"c:\\pagefile.sys", Query::File, true},
      {"ASCII letters fold", kAll, {L"\\Data\\"}, L"C:\\DATA\\a.txt", Query::File, true},
      {"other letters keep their case", kAll, {L"\\\u00C4RGER\\"}, L"c:\\d\\\u00E4rger\\a.txt", Query::File,
       false},
      {"other letters match themselves", kAll, {L"\\\u00C4RGER\\"}, L"c:\\d\\\u00C4rger\\a.txt", Query::File, true},
      {"masks are searched in extended paths", kAll, {L"c:\\data\\"}, L"\\\\?\\C:\\Data\\a.txt", Query::File,
       true},
  });
}

TEST(IsFiltered, TreeMasks) {
  // bin is a tree mask, text ending in a backslash and a star, which covers the named folder and
  // everything below it.
  const Masks bin = {L"\\$Recycle.Bin\\*"};
  ExpectCases({
      {"tree folder is not entered", kAll, bin, L"c:\\$recycle.bin\\", Query::FolderEntry, true},
      {"tree folder gets no key", kAll, bin, L"c:\\$recycle.bin\\", Query::FolderKey, true},
      {"tree covers deeper folders", kAll, bin, L"c:\\$Recycle.Bin\\S-1\\", Query::FolderEntry, true},
      {"tree covers files below", kAll, bin, L"c:\\$recycle.bin\\s-1\\x.txt", Query::File, true},
      {"tree needs its backslash", kAll, bin, L"c:\\$recycle.bin", Query::File, false},
      {"lone \\* matches every file", kAll, {L"\\*"}, L"c:\\a", Query::File, true},
      {"lone \\* matches every folder", kAll, {L"\\*"}, L"c:\\a\\", Query::FolderEntry, true},
      {"tree include takes files below", {L"\\docs\\*"}, kNone, L"c:\\d\\docs\\a.txt", Query::File, false},
      {"tree include leaves other files out", {L"\\docs\\*"}, kNone, L"c:\\d\\other\\a.txt", Query::File, true},
      {"tree include gives its folder a key", {L"\\docs\\*"}, kNone, L"c:\\d\\docs\\sub\\", Query::FolderKey,
       false},
      {"tree include gives other folders none", {L"\\docs\\*"}, kNone, L"c:\\d\\other\\", Query::FolderKey, true},
      // The path holds the star so that a tree taken from the last "\*" would hit.
      {"\\* before the end is no tree", kAll, {L"\\a\\*\\b\\*"}, L"c:\\a\\*\\b\\", Query::FolderEntry, false},
  });
}

TEST(IsFiltered, FolderFilesMasks) {
  // data is a folder followed by *.*, which excludes the files directly in that folder, with or
  // without extension, but neither its subfolders nor their files.
  const Masks data = {L"c:\\data\\*.*"};
  // Worked example: for c:\data\a the name a also occurs inside data, so every a becomes *.*, the
  // text no longer holds c:\data\*.*, and the file passes. c:\x\sub\x turns into c:\*.*\sub\*.*,
  // which matches a mask written that way.
  ExpectCases({
      {"file directly in the folder", kAll, data, L"c:\\data\\a.txt", Query::File, true},
      {"file without extension directly in the folder", kAll, data, L"c:\\data\\readme", Query::File, true},
      {"file in a subfolder", kAll, data, L"c:\\data\\sub\\a.txt", Query::File, false},
      {"subfolder is entered", kAll, data, L"c:\\data\\sub\\", Query::FolderEntry, false},
      {"subfolder keeps its key", kAll, data, L"c:\\data\\sub\\", Query::FolderKey, false},
      // Every occurrence of the file name is replaced, not only the last part.
      {"name repeated in the folder part", kAll, {L"\\d\\*.*"}, L"c:\\d\\d", Query::File, false},
      {"name inside the folder's own name", kAll, data, L"c:\\data\\a", Query::File, false},
      {"earlier occurrence becomes *.*", kAll, {L"c:\\*.*\\sub\\*.*"}, L"c:\\x\\sub\\x", Query::File, true},
      {"include gives the named folder a key", {L"\\sub\\*.*"}, kNone, L"c:\\d\\sub\\", Query::FolderKey, false},
      {"include gives other folders none", {L"\\sub\\*.*"}, kNone, L"c:\\d\\sub2\\", Query::FolderKey, true},
      {"include takes the folder's files", {L"\\sub\\*.*"}, kNone, L"c:\\d\\sub\\a.doc", Query::File, false},
  });
}

TEST(IsFiltered, NameMasks) {
  // A name.* mask is a substring test on the path that needs its dot: report.* hits myreport.pdf
  // but not report. A folder-plus-*.ext mask hits only files directly in that folder whose last
  // extension matches, ignoring case, and works at any depth when the folder part starts with a
  // backslash.
  ExpectCases({
      {"name prefix", kAll, {L"report.*"}, L"c:\\d\\report.pdf", Query::File, true},
      {"name prefix is a substring test", kAll, {L"report.*"}, L"c:\\d\\myreport.pdf", Query::File, true},
      {"name prefix needs its dot", kAll, {L"report.*"}, L"c:\\d\\report", Query::File, false},
      {"folder extension, direct file", kAll, {L"c:\\d\\*.log"}, L"c:\\d\\a.log", Query::File, true},
      {"folder extension, file in a subfolder", kAll, {L"c:\\d\\*.log"}, L"c:\\d\\sub\\a.log", Query::File, false},
      {"folder extension, other extension", kAll, {L"c:\\d\\*.log"}, L"c:\\d\\a.txt", Query::File, false},
      {"folder extension, last extension only", kAll, {L"c:\\d\\*.log"}, L"c:\\d\\a.log.bak", Query::File, false},
      {"folder extension inside a deeper path", kAll, {L"\\logs\\*.log"}, L"c:\\x\\logs\\a.LOG", Query::File, true},
      {"folder extension as include", {L"\\logs\\*.log"}, kNone, L"c:\\x\\logs\\b.log", Query::File, false},
      {"name prefix as include", {L"a.*"}, kNone, L"c:\\d\\a.doc", Query::File, false},
  });
}

// File-type masks never act on folders: a folder is entered whenever no
// exclude Tree or Literal mask hits it.
TEST(IsFiltered, FileMasksNeverActOnFolders) {
  const Masks fileMasks = {L"*.tmp", L"x.*", L"\\d\\*.tmp", L"c:\\d\\*.*"};
  ExpectCases({
      {"excludes, key", kAll, fileMasks, L"c:\\d\\x.tmp\\", Query::FolderKey, false},
      {"excludes, entry", kAll, fileMasks, L"c:\\d\\x.tmp\\", Query::FolderEntry, false},
      {"extension include gives no key", {L"*.tmp"}, kNone, L"c:\\d\\x.tmp\\", Query::FolderKey, true},
      {"name include gives no key", {L"x.*"}, kNone, L"c:\\d\\x.tmp\\", Query::FolderKey, true},
      {"folder extension include gives no key", {L"\\d\\*.tmp"}, kNone, L"c:\\d\\x.tmp\\", Query::FolderKey, true},
  });
}

TEST(IsFiltered, EmptyAndUnrecognisedMasks) {
  // With no include masks nothing is included, yet folders are still entered because FolderEntry
  // skips includes. An empty mask matches nothing in either list. A star inside text, as in ab*c,
  // is none of the known forms: as exclude it excludes nothing, as include it includes nothing.
  ExpectCases({
      {"empty include list leaves files out", kNone, kNone, L"c:\\d\\a.txt", Query::File, true},
      {"empty include list gives folders no key", kNone, kNone, L"c:\\d\\sub\\", Query::FolderKey, true},
      {"empty include list still enters folders", kNone, kNone, L"c:\\d\\sub\\", Query::FolderEntry, false},
      {"empty include mask includes nothing", {L""}, kNone, L"c:\\d\\a.txt", Query::File, true},
      {"empty exclude mask excludes nothing", kAll, {L""}, L"c:\\d\\a.txt", Query::File, false},
      {"empty exclude mask enters folders", kAll, {L""}, L"c:\\d\\sub\\", Query::FolderEntry, false},
      {"unrecognised exclude", kAll, {L"ab*c"}, L"c:\\abxc", Query::File, false},
      {"unrecognised include", {L"ab*c"}, kNone, L"c:\\abxc", Query::File, true},
  });
}

// The steps run in order on one SyncFilterLists, so each sees the masks added before it. Tab 0 is
// the include list and every other tab index the exclude list. A mask already in the chosen list
// under ASCII case folding is not added again, letters beyond ASCII compare exactly, and empty
// text is refused.
TEST(AddSyncFilter, AddsToTheShownTabOnce) {
  struct Step {
    const char* what;
    int tab;
    std::wstring mask;
    bool added;
  };
  // The starting lists hold *.tmp only on the exclude side, which the first steps probe for
  // duplicates.
  SyncFilterLists lists{{L"*.*"}, {L"*.tmp"}};
  const std::vector<Step> steps = {
      {"same text in other case on the exclude tab", 1, L"*.TMP", false},
      {"any tab but the first is the exclude tab", 2, L"*.tmp", false},
      {"include tab has its own list", 0, L"*.tmp", true},
      {"new exclude mask", 1, L"\\pagefile.sys", true},
      {"repeat of the new mask", 1, L"\\PAGEFILE.SYS", false},
      {"letters beyond ASCII keep their case", 1, L"\\\u00C4", true},
      {"...so another case is another mask", 1, L"\\\u00E4", true},
      {"empty text", 1, L"", false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    EXPECT_EQ(AddSyncFilter(lists, s.tab, s.mask), s.added);
  }
  // Added masks go to the end in call order: include gained only *.tmp, exclude gained three
  // masks, among them both spellings of the non-ASCII letter.
  EXPECT_EQ(lists.include, (Masks{L"*.*", L"*.tmp"}));
  EXPECT_EQ(lists.exclude, (Masks{L"*.tmp", L"\\pagefile.sys", L"\\\u00C4", L"\\\u00E4"}));
}

}  // namespace
}  // namespace mv::test
