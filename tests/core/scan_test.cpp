/*
 * Checks GetSyncFiles, which walks a job folder through a fake file system. It fills shared file
 * and folder lists keyed by path relative to that folder, with one entry per key for both sides.
 * Each folder is enumerated once and closed before its subfolders are entered. Filters, link
 * handling and the scan mode decide what is listed, and leftover temporary files are handed back
 * instead of listed. A failed step is retried once after a pumped second when its code is
 * transient. After that it either ends the scan with ScanNetworkFailure or adds a warning and
 * marks the folder unknown.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/fs/scan.h"
#include "app/run/run_progress.h"
#include "tests/support/fake_scan_file_system.h"
#include "tests/support/scan_lists.h"
#include "tests/support/scripted_run_view.h"
#include "tests/support/test_clock.h"

namespace mv::test {
namespace {

constexpr std::uint32_t kDir = kAttributeDirectory;
constexpr std::uint32_t kLink = kAttributeReparsePoint;
const std::wstring kJob1 = L"C:\\Job\\";
const std::wstring kJob2 = L"D:\\Copy\\";

class Scan : public ::testing::Test {
 protected:
  // Scans `folder` as a job folder of its own.
  void Run(const std::wstring& folder, ScanMode mode, SubFolders subDirs = SubFolders::Include,
           LinkHandling links = LinkHandling::Follow) {
    ScanRequest request{.SyncFolderNumber = mode,
                        .StartPos = folder.size() + 1,
                        .filters = filters_,
                        .SubDirs = subDirs,
                        .links = links,
                        .fileList = files_,
                        .dirList = dirs_,
                        .SyncFilesCount = count_,
                        .ErrorFiles = &state_.ErrorFiles,
                        .MailReport = &state_.MailReport,
                        .marks = &marks_,
                        .LeftoverTempFiles = leftoverList_};
    // pump_ runs the view with the test clock, so the wait before a retry shows as clock ticks.
    GetSyncFiles(folder, request, fs_, pump_, strings_);
  }

  std::vector<std::wstring> FileKeys() const { return KeysInOrder(files_); }
  std::vector<std::wstring> DirKeys() const { return KeysInOrder(dirs_); }

  // C:\Job\ holds a.txt, b.doc, sub\ (with c.txt and deeper\ holding d.txt) and empty\.
  void MakeTree() {
    // Each entry holds a name, attributes, a size and two times. The two-sided test shows a file's
    // 100 read as date 10.0 and a folder's 30 as 3.0. The listed keys come out sorted whatever
    // this order.
    fs_.folders[kJob1] = {{L"a.txt", 0x20, 10, 100, 0}, {L"sub", kDir, 0, 0, 50}, {L"b.doc", 0x20, 20, 200, 0},
                          {L"empty", kDir, 0, 0, 60}};
    fs_.folders[kJob1 + L"sub\\"] = {{L"c.txt", 0x20, 30, 300, 0}, {L"deeper", kDir, 0, 0, 70}};
    fs_.folders[kJob1 + L"sub\\deeper\\"] = {{L"d.txt", 0x20, 40, 400, 0}};
    // The empty folder still has an entry, so opening it succeeds and yields nothing.
    fs_.folders[kJob1 + L"empty\\"] = {};
  }

  void UseFilters(std::vector<std::wstring> include, std::vector<std::wstring> exclude) {
    filters_ = FilterSet(include, exclude);
  }

  ScriptedRunView view_;
  TestClock clock_{{.tickMs = 1000}};
  RunState state_;
  RunProgress pump_{view_, clock_, state_};
  LangStrings strings_ = ScanMessageTexts();
  FilterSet filters_{{L"*.*"}, {}};
  FakeScanFileSystem fs_;
  FolderMarks marks_;
  SyncFileList files_;
  SyncDirList dirs_;
  double count_ = 0;
  std::vector<std::wstring> leftovers_;
  // Tests set this to nullptr to scan without a leftover list.
  std::vector<std::wstring>* leftoverList_ = &leftovers_;
};

TEST_F(Scan, ListsNamesOnlyAndEntersEveryFolderOnce) {
  MakeTree();
  Run(kJob1, ScanMode::NamesOnly);
  EXPECT_EQ(FileKeys(), (std::vector<std::wstring>{L"a.txt", L"b.doc", L"sub\\c.txt", L"sub\\deeper\\d.txt"}));
  EXPECT_EQ(DirKeys(), (std::vector<std::wstring>{L"empty\\", L"sub\\", L"sub\\deeper\\"}))
      << "an empty folder is listed by its parent; the job folder itself is not";
  // Four files are counted, and folders add nothing.
  EXPECT_EQ(count_, 4.0);
  EXPECT_FALSE(files_.Find(L"a.txt")->Found1) << "names only carry no facts";
  // The order is depth-first: sub and sub\deeper are entered before empty, following the job
  // folder's listing order.
  EXPECT_EQ(fs_.opens, (std::vector<std::wstring>{L"C:\\Job\\|names", L"C:\\Job\\sub\\|names",
                                                  L"C:\\Job\\sub\\deeper\\|names", L"C:\\Job\\empty\\|names"}))
      << "one enumeration per folder: its pass names the subfolders to enter";
  EXPECT_EQ(fs_.mostOpenAtOnce, 1) << "a folder's enumeration closes before its subfolders are entered";
  EXPECT_EQ(view_.actionTexts.front(), L"C:\\Job\\ wird durchsucht...");
  EXPECT_EQ(view_.actionTexts.size(), 4u) << "one progress text per folder";
  EXPECT_TRUE(state_.ErrorFiles.empty());
}

TEST_F(Scan, WithoutSubfoldersListsNoFolderAndEntersNone) {
  MakeTree();
  Run(kJob1, ScanMode::Folder1, SubFolders::Skip);
  EXPECT_EQ(FileKeys(), (std::vector<std::wstring>{L"a.txt", L"b.doc"}));
  EXPECT_TRUE(DirKeys().empty());
  EXPECT_EQ(fs_.opens, std::vector<std::wstring>{L"C:\\Job\\|names"});
}

TEST_F(Scan, TwoSidesMeetInOneEntryPerKeyWhateverTheLetterCase) {
  fs_.folders[kJob1] = {{L"Same.TXT", 0x21, 5, 100, 0}, {L"Only1.txt", 0x20, 7, 110, 0}, {L"Dir", kDir, 0, 0, 30}};
  fs_.folders[kJob1 + L"Dir\\"] = {};
  fs_.folders[kJob2] = {{L"same.txt", 0x22, 6, 120, 0}, {L"only2.txt", 0x20, 9, 130, 0}, {L"DIR", kDir, 0, 0, 40}};
  fs_.folders[kJob2 + L"DIR\\"] = {};
  Run(kJob1, ScanMode::Folder1);
  Run(kJob2, ScanMode::Folder2);

  // A key keeps the spelling of the side that listed it first, Same.TXT. Find matches it in any
  // letter case, and the order ignores case too.
  EXPECT_EQ(FileKeys(), (std::vector<std::wstring>{L"Only1.txt", L"only2.txt", L"Same.TXT"}));
  EXPECT_EQ(count_, 4.0) << "a key listed before still counts";
  const TSyncFileEntry& same = *files_.Find(L"same.txt");
  EXPECT_TRUE(same.Found1 && same.Found2);
  EXPECT_EQ(same.Size1, 5);
  EXPECT_EQ(same.Size2, 6);
  EXPECT_EQ(same.Date1, 10.0);
  EXPECT_EQ(same.Date2, 12.0);
  EXPECT_EQ(same.Attributes1, 0x21u);
  EXPECT_EQ(same.Attributes2, 0x22u);
  const TSyncFileEntry& only2 = *files_.Find(L"only2.txt");
  EXPECT_FALSE(only2.Found1);
  // The side where a file is missing keeps size -1, date -1.0 and attributes 0.
  EXPECT_EQ(only2.Size1, -1);
  EXPECT_EQ(only2.Date1, -1.0);
  EXPECT_EQ(only2.Attributes1, 0u);
  EXPECT_TRUE(only2.Found2);
  const TSyncFileEntry& only1 = *files_.Find(L"only1.txt");
  EXPECT_TRUE(only1.Found1);
  EXPECT_FALSE(only1.Found2);
  EXPECT_EQ(only1.Size2, -1);

  ASSERT_EQ(DirKeys(), std::vector<std::wstring>{L"Dir\\"});
  const TSyncDirEntry& dir = dirs_.At(0).entry;
  EXPECT_TRUE(dir.Found1 && dir.Found2);
  EXPECT_EQ(dir.Date1, 3.0) << "a folder's date is its last-access time";
  EXPECT_EQ(dir.Date2, 4.0);
}

TEST_F(Scan, ReadsAnItemOnItsOwnWhenItsTimeCannotBeConverted) {
  // kUnconvertibleTime makes the scan read the item on its own, from singleReads for a file and
  // dirReads for a folder.
  fs_.folders[kJob1] = {{L"odd.txt", 0x20, 5, kUnconvertibleTime, 0}, {L"dir", kDir, 0, 0, kUnconvertibleTime}};
  fs_.folders[kJob1 + L"dir\\"] = {};
  fs_.singleReads[kJob1 + L"odd.txt"] = FileFacts{8, 0x21, 42.0};
  fs_.dirReads[kJob1 + L"dir\\"] = 43.0;
  Run(kJob1, ScanMode::Folder2);
  const TSyncFileEntry& odd = *files_.Find(L"odd.txt");
  EXPECT_EQ(odd.Size2, 8);
  EXPECT_EQ(odd.Attributes2, 0x21u);
  EXPECT_EQ(odd.Date2, 42.0);
  EXPECT_TRUE(odd.Found2);
  EXPECT_EQ(dirs_.Find(L"dir\\")->Date2, 43.0);
  // The single reads use full paths and follow listing order, the file before the folder.
  EXPECT_EQ(fs_.singleReadLog, (std::vector<std::wstring>{kJob1 + L"odd.txt", kJob1 + L"dir\\"}));
}

TEST_F(Scan, IncludeListOfFileMasksListsNoFoldersButFindsFilesBelowThem) {
  MakeTree();
  UseFilters({L"*.txt"}, {});
  Run(kJob1, ScanMode::Folder1);
  // The folders do not match *.txt and are not listed, but the scan still enters them and lists
  // the files below.
  EXPECT_EQ(FileKeys(), (std::vector<std::wstring>{L"a.txt", L"sub\\c.txt", L"sub\\deeper\\d.txt"}));
  EXPECT_TRUE(DirKeys().empty());
  EXPECT_EQ(count_, 3.0) << "filtered files are not counted";
}

TEST_F(Scan, ExcludedTreeIsNeitherListedNorEntered) {
  MakeTree();
  // The mask \sub\* drops sub itself and everything below it.
  UseFilters({L"*.*"}, {L"\\sub\\*"});
  Run(kJob1, ScanMode::NamesOnly);
  EXPECT_EQ(FileKeys(), (std::vector<std::wstring>{L"a.txt", L"b.doc"}));
  EXPECT_EQ(DirKeys(), std::vector<std::wstring>{L"empty\\"});
  // No open path contains sub, so the excluded tree was never entered.
  for (const auto& open : fs_.opens) EXPECT_EQ(open.find(L"sub"), std::wstring::npos) << open;
}

TEST_F(Scan, ReparsePointsFollowTheLinkOption) {
  // Both the file and the folder carry the link attribute on top of their own.
  fs_.folders[kJob1] = {{L"link.txt", 0x20 | kLink, 1, 10, 0}, {L"junction", kDir | kLink, 0, 0, 20}};
  fs_.folders[kJob1 + L"junction\\"] = {{L"inside.txt", 0x20, 2, 30, 0}};
  struct Case {
    LinkHandling links;
    std::vector<std::wstring> files;
    std::vector<std::wstring> dirs;
  };
  // Skip drops both link entries and enters nothing; Follow lists both and enters the junction.
  const Case cases[] = {
      {LinkHandling::Skip, {}, {}},
      {LinkHandling::Follow, {L"junction\\inside.txt", L"link.txt"}, {L"junction\\"}},
  };
  for (const auto& c : cases) {
    files_.Clear();
    dirs_.Clear();
    fs_.opens.clear();
    // The marks are reset so that IsLink reflects only the current case.
    marks_ = FolderMarks();
    Run(kJob1, ScanMode::Folder1, SubFolders::Include, c.links);
    EXPECT_EQ(FileKeys(), c.files) << static_cast<int>(c.links);
    EXPECT_EQ(DirKeys(), c.dirs) << static_cast<int>(c.links);
    EXPECT_EQ(fs_.opens.size(), c.links == LinkHandling::Follow ? 2u : 1u);
    EXPECT_EQ(marks_.IsLink(L"junction\\"), c.links == LinkHandling::Follow) << "an entered link is marked";
    EXPECT_FALSE(marks_.IsLink(L"link.txt\\")) << "a file link is no folder";
  }
  // After the loop the lists hold the Follow case, the last one run.
  EXPECT_EQ(files_.Find(L"link.txt")->Attributes1, 0x20u | kLink) << "a followed link keeps its own entry's data";
}

// Only files of exactly the copy's temporary form count as left over: they
// are handed back by their full paths, in every mode and at every level, and
// never listed or counted, also when nobody asks for them.
TEST_F(Scan, LeftOverTempFilesAreHandedBackAndNeverListed) {
  // Of the two names that differ only in letter case, only ~mv0000002a.mvtmp counts as left over.
  // The other is listed as a plain file, and the folder of that form is listed and entered.
  fs_.folders[kJob1] = {{L"a.txt", 0x20, 10, 100, 0},
                        {L"~mv0000002a.mvtmp", 0x21, 99, 100, 0},
                        {L"~mv0000002A.mvtmp", 0x20, 11, 100, 0},
                        {L"sub", kDir, 0, 0, 50},
                        {L"~mv00000001.mvtmp", kDir, 0, 0, 60}};
  fs_.folders[kJob1 + L"sub\\"] = {{L"~mvffffffff.mvtmp", 0x20, 5, 100, 0}};
  fs_.folders[kJob1 + L"~mv00000001.mvtmp\\"] = {{L"x.txt", 0x20, 1, 100, 0}};
  struct Case {
    ScanMode mode;
    bool listGiven;
  };
  const Case cases[] = {{ScanMode::NamesOnly, true}, {ScanMode::Folder2, true}, {ScanMode::Folder1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << ", list " << c.listGiven);
    files_.Clear();
    dirs_.Clear();
    count_ = 0;
    leftovers_.clear();
    // With nullptr the leftovers must still stay out of the lists and the count.
    leftoverList_ = c.listGiven ? &leftovers_ : nullptr;
    Run(kJob1, c.mode);
    EXPECT_EQ(FileKeys(), (std::vector<std::wstring>{L"a.txt", L"~mv00000001.mvtmp\\x.txt", L"~mv0000002A.mvtmp"}));
    EXPECT_EQ(DirKeys(), (std::vector<std::wstring>{L"sub\\", L"~mv00000001.mvtmp\\"})) << "a folder is never ours";
    // The three counted files are a.txt, x.txt and ~mv0000002A.mvtmp; the leftovers add nothing.
    EXPECT_EQ(count_, 3.0);
    // The leftovers are full paths, one from the job folder and one from sub.
    const std::vector<std::wstring> expected = {kJob1 + L"~mv0000002a.mvtmp", kJob1 + L"sub\\~mvffffffff.mvtmp"};
    EXPECT_EQ(leftovers_, c.listGiven ? expected : std::vector<std::wstring>{});
  }
}

// A step that fails: retried once after a second when transient; afterwards
// transient codes end the scan, and every other code (no access included)
// ends the pass with a warning line and leaves the folder unknown.
TEST_F(Scan, FailedOpensOfASubfolder) {
  struct Case {
    std::deque<std::uint32_t> codes;
    bool throws;
    std::uint32_t warnedCode;  // 0: no warning
    bool subfolderListed;
  };
  const Case cases[] = {
      {{53}, false, 0, true},          // retry succeeds
      {{64, 64}, true, 0, false},      // persistent network failure
      {{5}, false, 5, false},          // access denied: warning too
      {{1920}, false, 1920, false},
      {{87}, false, 87, false},
      {{121, 87}, false, 87, false},   // the retry's code decides
      {{53, 5}, false, 5, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "first code " << c.codes.front());
    files_.Clear();
    dirs_.Clear();
    state_ = RunState{};
    marks_ = FolderMarks();
    MakeTree();
    fs_.openFailures.clear();
    fs_.opens.clear();
    // One code is taken for each attempt to open sub. A transient first code earns a second
    // attempt, and that attempt's code decides the outcome.
    fs_.openFailures[{kJob1 + L"sub\\", FindSearch::NameMatch}] = c.codes;
    // The clock is read here so that only this case's retry wait is measured.
    const std::uint64_t before = clock_.TickMs();
    bool thrown = false;
    try {
      Run(kJob1, ScanMode::Folder1);
    } catch (const ScanNetworkFailure& failure) {
      thrown = true;
      EXPECT_EQ(failure.Message(), L"Der Ordner \"C:\\Job\\sub\" konnte nicht vollständig gelesen werden "
                                   L"(FindFirstFileEx: message 64 [Code 64])");
    }
    EXPECT_EQ(thrown, c.throws);
    // Whether a retry happened depends only on the first code. Per ScanErrors, 53, 64 and 121 are
    // transient, while 5, 1920 and 87 are lasting.
    const bool retried = ClassifyScanError(c.codes.front()) == ScanErrorKind::Transient;
    EXPECT_EQ(clock_.TickMs() - before, retried ? 1000u : 0u) << "one pumped second before the retry";
    EXPECT_EQ(files_.Contains(L"sub\\c.txt"), c.subfolderListed);
    EXPECT_TRUE(files_.Contains(L"a.txt")) << "what was listed before stays";
    const bool enteredEmpty = std::find(fs_.opens.begin(), fs_.opens.end(), L"C:\\Job\\empty\\|names") != fs_.opens.end();
    EXPECT_EQ(enteredEmpty, !c.throws) << "the rest of the scan goes on unless it was ended";
    if (c.warnedCode) {
      const std::wstring line = L"Der Ordner \"C:\\Job\\sub\" konnte nicht vollständig gelesen werden "
                                L"(FindFirstFileEx: message " + std::to_wstring(c.warnedCode) + L" [Code " +
                                std::to_wstring(c.warnedCode) + L"])";
      EXPECT_EQ(state_.ErrorFiles, std::deque<std::wstring>{line});
      EXPECT_EQ(state_.MailReport, std::vector<std::wstring>{line});
      EXPECT_TRUE(state_.WarningsEx);
      EXPECT_TRUE(marks_.InUnknown(L"sub\\c.txt"));
      EXPECT_FALSE(marks_.InUnknown(L"a.txt")) << "only the failed folder is unknown";
    } else {
      EXPECT_TRUE(state_.ErrorFiles.empty());
      EXPECT_TRUE(state_.MailReport.empty());
      EXPECT_FALSE(state_.WarningsEx);
      EXPECT_FALSE(marks_.AnyUnknown());
    }
  }
}

TEST_F(Scan, FailedFetchEndsTheFirstPassButTheDescentStillRuns) {
  MakeTree();
  // After "." ".." "a.txt": the fetch of "sub" fails for good.
  fs_.fetchFailures.push_back({kJob1, FindSearch::NameMatch, 2, {87}});
  Run(kJob1, ScanMode::Folder1);
  EXPECT_EQ(FileKeys(), (std::vector<std::wstring>{L"a.txt", L"sub\\c.txt", L"sub\\deeper\\d.txt"}));
  EXPECT_EQ(DirKeys(), std::vector<std::wstring>{L"sub\\deeper\\"}) << "sub\\ and empty\\ came after the failure";
  ASSERT_EQ(state_.ErrorFiles.size(), 1u);
  // The folder in the message has no trailing backslash, and the failing step is named
  // FindNextFile.
  EXPECT_EQ(state_.ErrorFiles[0], L"Der Ordner \"C:\\Job\" konnte nicht vollständig gelesen werden "
                                  L"(FindNextFile: message 87 [Code 87])");
  EXPECT_TRUE(marks_.InUnknown(L"sub\\c.txt")) << "a broken-off job folder leaves its whole tree unknown";
}

TEST_F(Scan, TransientFetchFailureIsRetriedOnceThenEndsTheWholeScan) {
  MakeTree();
  // Code 59 once at this fetch in sub: the retry succeeds and no warning is written.
  fs_.fetchFailures.push_back({kJob1 + L"sub\\", FindSearch::NameMatch, 2, {59}});
  Run(kJob1, ScanMode::Folder1);
  EXPECT_TRUE(files_.Contains(L"sub\\c.txt"));
  EXPECT_TRUE(dirs_.Contains(L"sub\\deeper\\")) << "the repeated fetch went on as if nothing happened";
  EXPECT_TRUE(state_.ErrorFiles.empty());

  files_.Clear();
  dirs_.Clear();
  fs_.opens.clear();
  // Code 1236 twice: the retry fails as well, and a transient code then ends the whole scan with
  // an exception.
  fs_.fetchFailures.push_back({kJob1 + L"sub\\", FindSearch::NameMatch, 1, {1236, 1236}});
  EXPECT_THROW(Run(kJob1, ScanMode::Folder1), ScanNetworkFailure);
  EXPECT_EQ(fs_.opens.back(), L"C:\\Job\\sub\\|names") << "no level goes on after the failure";
  EXPECT_EQ(fs_.openEnumerations, 0) << "every enumeration is closed on the way out";
}

TEST_F(Scan, FailedFirstOpenOfTheJobFolderEndsTheCall) {
  // The fake has no C:\Missing\, and the open fails with code 3, which is lasting, so there is a
  // warning but no exception.
  Run(L"C:\\Missing\\", ScanMode::Folder1);
  EXPECT_EQ(fs_.opens, std::vector<std::wstring>{L"C:\\Missing\\|names"});
  ASSERT_EQ(state_.ErrorFiles.size(), 1u);
  EXPECT_NE(state_.ErrorFiles[0].find(L"[Code 3]"), std::wstring::npos);
}

TEST_F(Scan, CancellingStopsBeforeTheNextEntryAndKeepsWhatWasListed) {
  MakeTree();
  fs_.beforeNext = [&](const std::wstring& folder, std::size_t entry) {
    if (folder == kJob1 + L"sub\\" && entry == 2) state_.CancelSynchronisation = true;  // after c.txt
  };
  Run(kJob1, ScanMode::NamesOnly);
  EXPECT_EQ(FileKeys(), (std::vector<std::wstring>{L"a.txt", L"b.doc", L"sub\\c.txt"}));
  EXPECT_EQ(DirKeys(), (std::vector<std::wstring>{L"empty\\", L"sub\\"}));
  EXPECT_EQ(fs_.opens.back(), L"C:\\Job\\sub\\|names") << "no descent and no further folder after a cancel";
  EXPECT_EQ(fs_.openEnumerations, 0);
}

TEST(ScanErrors, SetsOfCodes) {
  // These two sets are the codes the retry cases above rely on for their kinds.
  for (std::uint32_t code : {21u, 53u, 54u, 55u, 59u, 64u, 121u, 1231u, 1232u, 1235u, 1236u})
    EXPECT_EQ(ClassifyScanError(code), ScanErrorKind::Transient) << code;
  for (std::uint32_t code : {2u, 3u, 5u, 18u, 32u, 87u, 1230u, 1920u, 4391u, 4392u})
    EXPECT_EQ(ClassifyScanError(code), ScanErrorKind::Lasting) << code;
}

}  // namespace
}  // namespace mv::test
