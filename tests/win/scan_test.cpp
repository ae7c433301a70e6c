/*
 * Runs the Win32 folder scan GetSyncFiles against real folders built on disk and checks the file
 * and folder lists it fills. The FolderScanOnDisk fixture builds each ScanRequest from its own
 * lists, filters and counter, so consecutive Scan calls add to the same SyncFileList and
 * SyncDirList. A Folder1 scan followed by a Folder2 scan therefore merges both sides into shared
 * entries, keyed by the path below the start folder. Progress and cancellation go through
 * RunProgress, whose ScriptedRunView lets a test set CancelSynchronisation in the middle of a
 * scan. The last test reads single items through GetSyncFileInfo, GetDirLastAccessDate and
 * GetDirCreationDate.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "app/fs/scan_win.h"
#include "app/run/run_progress.h"
#include "common/handles_win.h"
#include "tests/support/scan_lists.h"
#include "tests/support/scripted_run_view.h"
#include "tests/support/test_clock.h"
#include "tests/support/unix_link_win.h"
#include "tests/support/wine_win.h"

namespace mv::test {
namespace {

// Writes `size` bytes and sets the last-write and last-access times to local times.
void MakeFile(const std::wstring& path, std::size_t size, const SYSTEMTIME& localWrite, DWORD attributes = 0) {
  // The file is opened with CREATE_ALWAYS, so a file of the same name from an earlier run is
  // truncated and written again.
  UniqueFileHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  ASSERT_TRUE(file.Valid()) << GetLastError();
  const std::string data(size, 'x');
  DWORD written = 0;
  ASSERT_TRUE(WriteFile(file.Get(), data.data(), static_cast<DWORD>(data.size()), &written, nullptr));
  FILETIME local, utc;
  // The wanted time is a local wall-clock time, so it is converted from local to UTC before
  // SetFileTime. The scan reports local dates, so kMarch4 reads back as At(2021, 3, 4, 5, 6, 7).
  ASSERT_TRUE(SystemTimeToFileTime(&localWrite, &local));
  ASSERT_TRUE(LocalFileTimeToFileTime(&local, &utc));
  // Last access and last write get the same moment; the creation time keeps the value the system
  // gave it.
  ASSERT_TRUE(SetFileTime(file.Get(), nullptr, &utc, &utc));
  // The write handle is closed before the attributes, which may include read-only, are applied.
  file.Reset();
  // Zero keeps the FILE_ATTRIBUTE_NORMAL the file was created with.
  if (attributes) {
    ASSERT_TRUE(SetFileAttributesW(path.c_str(), attributes));
  }
}

void MakeFolder(const std::wstring& path) { ASSERT_TRUE(CreateDirectoryW(path.c_str(), nullptr)) << GetLastError(); }

// SYSTEMTIME fields are year, month, day of week, day, hour, minute, second and milliseconds, so
// this is 4 March 2021, 05:06:07. SystemTimeToFileTime ignores the day-of-week field.
constexpr SYSTEMTIME kMarch4{2021, 3, 4, 4, 5, 6, 7, 0};
// 9 July 2022, 10:11:12; the 6 sits in the day-of-week field.
constexpr SYSTEMTIME kJuly9{2022, 7, 6, 9, 10, 11, 12, 0};

class FolderScanOnDisk : public ::testing::Test {
 protected:
  // StartPos is folder.size() + 1, the position just past the folder's trailing backslash, so the
  // stored keys are the paths below it, such as Sub\b.txt. ErrorFiles and MailReport point into
  // state_, so warnings collect in the fixture.
  void Scan(const std::wstring& folder, ScanMode mode, SubFolders subDirs = SubFolders::Include) {
    ScanRequest request{.SyncFolderNumber = mode,
                        .StartPos = folder.size() + 1,
                        .filters = filters_,
                        .SubDirs = subDirs,
                        .links = LinkHandling::Follow,
                        .fileList = files_,
                        .dirList = dirs_,
                        .SyncFilesCount = count_,
                        .ErrorFiles = &state_.ErrorFiles,
                        .MailReport = &state_.MailReport};
    // Adds to files_, dirs_ and count_ without clearing them; a test clears them itself between
    // scans that must not merge.
    GetSyncFiles(folder, request, fs_, pump_, strings_);
  }

  std::vector<std::wstring> FileKeys() const { return KeysInOrder(files_); }
  std::vector<std::wstring> DirKeys() const { return KeysInOrder(dirs_); }

  // root\a.txt, root\Sub\b.txt, root\Sub\Deeper\c.log, root\Empty\.
  std::wstring MakeTree(const std::wstring& name) {
    // MakeTestFolder gives a path that ends in a backslash, so the names are appended directly.
    const std::wstring root = MakeTestFolder(name);
    MakeFile(root + L"a.txt", 3, kMarch4);
    MakeFolder(root + L"Sub");
    MakeFile(root + L"Sub\\b.txt", 4, kMarch4);
    MakeFolder(root + L"Sub\\Deeper");
    MakeFile(root + L"Sub\\Deeper\\c.log", 5, kMarch4);
    MakeFolder(root + L"Empty");
    return root;
  }

  ScriptedRunView view_;
  TestClock clock_{SteppingTicks()};
  RunState state_;
  RunProgress pump_{view_, clock_, state_};
  LangStrings strings_ = ScanMessageTexts();
  // The include mask *.* and an empty second list let every file through.
  FilterSet filters_{{L"*.*"}, {}};
  Win32ScanFileSystem fs_;
  SyncFileList files_;
  SyncDirList dirs_;
  double count_ = 0;
};

// Side one has Report.TXT (read-only), side two has report.txt and only2.txt, and a folder exists
// on both sides spelled Data and DATA.
TEST_F(FolderScanOnDisk, TwoSidesWithKeysDifferingInCaseMeetInOneEntry) {
  const std::wstring one = MakeTestFolder(L"scan-side1");
  const std::wstring two = MakeTestFolder(L"scan-side2");
  MakeFile(one + L"Report.TXT", 10, kMarch4, FILE_ATTRIBUTE_READONLY);
  MakeFile(two + L"report.txt", 20, kJuly9);
  MakeFile(two + L"only2.txt", 1, kJuly9);
  MakeFolder(one + L"Data");
  MakeFolder(two + L"DATA");

  Scan(one, ScanMode::Folder1);
  Scan(two, ScanMode::Folder2);

  // The key keeps side one's spelling, Report.TXT. only2.txt sorts first even though 'R' is below
  // 'o' as a code unit, so the order ignores case.
  EXPECT_EQ(FileKeys(), (std::vector<std::wstring>{L"only2.txt", L"Report.TXT"}));
  // Three files were read, one on side one and two on side two, but only two entries exist. The
  // counter therefore counts files read, not entries.
  EXPECT_EQ(count_, 3.0);
  // A lookup in a third spelling still finds the entry, so Find matches keys without regard to
  // case.
  const TSyncFileEntry& report = *files_.Find(L"REPORT.txt");
  EXPECT_TRUE(report.Found1 && report.Found2);
  EXPECT_EQ(report.Size1, 10);
  EXPECT_EQ(report.Size2, 20);
  EXPECT_DOUBLE_EQ(report.Date1, At(2021, 3, 4, 5, 6, 7));
  EXPECT_DOUBLE_EQ(report.Date2, At(2022, 7, 9, 10, 11, 12));
  EXPECT_TRUE(report.Attributes1 & FILE_ATTRIBUTE_READONLY);
  EXPECT_FALSE(report.Attributes2 & FILE_ATTRIBUTE_READONLY);
  const TSyncFileEntry& only2 = *files_.Find(L"only2.txt");
  EXPECT_FALSE(only2.Found1);
  // A side that lacks the file holds -1 for both size and date.
  EXPECT_EQ(only2.Size1, -1);
  EXPECT_EQ(only2.Date1, -1.0);

  // Data and DATA meet in one folder entry that has side one's spelling and a trailing backslash.
  ASSERT_EQ(DirKeys(), std::vector<std::wstring>{L"Data\\"});
  const TSyncDirEntry& data = dirs_.At(0).entry;
  EXPECT_TRUE(data.Found1 && data.Found2);
  // Reading a folder may move its last-access time on, so the two reads agree to a few seconds.
  EXPECT_NEAR(data.Date2, GetDirLastAccessDate(two + L"DATA\\"), 5.0 / 86400);
  // Side one's folder times were never set, so its date only has to be recent.
  EXPECT_GT(data.Date1, At(2020, 1, 1));
  EXPECT_TRUE(state_.ErrorFiles.empty());
}

TEST_F(FolderScanOnDisk, WalksTheTreeOrStaysAtTheTopWithoutSubfolders) {
  const std::wstring root = MakeTree(L"scan-tree");
  // NamesOnly lists the whole tree. Folder keys end in a backslash, and the empty folder is listed
  // too.
  Scan(root, ScanMode::NamesOnly);
  EXPECT_EQ(FileKeys(), (std::vector<std::wstring>{L"a.txt", L"Sub\\b.txt", L"Sub\\Deeper\\c.log"}));
  EXPECT_EQ(DirKeys(), (std::vector<std::wstring>{L"Empty\\", L"Sub\\", L"Sub\\Deeper\\"}));

  // Scan adds to the lists, so they are emptied before the second scan.
  files_.Clear();
  dirs_.Clear();
  // With SubFolders::Skip, only the top-level file is listed, and no folder entry at all, not even
  // for top-level folders.
  Scan(root, ScanMode::Folder1, SubFolders::Skip);
  EXPECT_EQ(FileKeys(), std::vector<std::wstring>{L"a.txt"});
  EXPECT_TRUE(DirKeys().empty());
}

TEST_F(FolderScanOnDisk, IncludeListOfFileMasksFindsFilesInFoldersWithoutListingThem) {
  const std::wstring root = MakeTree(L"scan-include");
  // With a mask other than *.*, files are still found in subfolders, but no folder entries are
  // made. c.log fails the mask, so the count is 2.
  filters_ = FilterSet({L"*.txt"}, {});
  Scan(root, ScanMode::Folder1);
  EXPECT_EQ(FileKeys(), (std::vector<std::wstring>{L"a.txt", L"Sub\\b.txt"}));
  EXPECT_TRUE(DirKeys().empty());
  EXPECT_EQ(count_, 2.0);
}

// Hidden and system files are listed with their attribute word; leaving
// hidden items out is the run's decision, not the scan's.
TEST_F(FolderScanOnDisk, ListsHiddenFilesWithTheirAttributes) {
  const std::wstring root = MakeTestFolder(L"scan-hidden");
  MakeFile(root + L"secret.txt", 2, kMarch4, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
  Scan(root, ScanMode::Folder2);
  ASSERT_EQ(FileKeys(), std::vector<std::wstring>{L"secret.txt"});
  // A Folder2 scan stores its attributes in Attributes2.
  const std::uint32_t attributes = files_.At(0).entry.Attributes2;
  EXPECT_EQ(attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM), DWORD{FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM});
}

TEST_F(FolderScanOnDisk, CancelStopsTheScanAndKeepsWhatWasListed) {
  const std::wstring root = MakeTestFolder(L"scan-cancel");
  // Twenty files give the scan enough rounds for the cancel to land partway through the list.
  for (int i = 0; i < 20; ++i) MakeFile(root + L"f" + std::to_wstring(i) + L".txt", 1, kMarch4);
  MakeFolder(root + L"never");
  MakeFile(root + L"never\\inside.txt", 1, kMarch4);
  // onMessages runs each time the progress pump processes messages. When the view's round counter
  // reaches 6, the cancel flag is set and the scan stops at its next check.
  view_.onMessages = [&] {
    if (view_.messageRounds == 6) state_.CancelSynchronisation = true;
  };
  Scan(root, ScanMode::Folder1);
  EXPECT_GT(files_.Count(), 0u);
  EXPECT_LT(files_.Count(), 20u);
  // The cancel comes before the scan enters the subfolder, so its file is never listed.
  EXPECT_EQ(files_.Find(L"never\\inside.txt"), nullptr);
  // The counter equals the number of entries kept, so nothing was counted after the cancel.
  EXPECT_EQ(count_, static_cast<double>(files_.Count()));
}

TEST_F(FolderScanOnDisk, MissingJobFolderGivesAWarningLine) {
  const std::wstring missing = MakeTestFolder(L"scan-missing") + L"gone\\";
  Scan(missing, ScanMode::Folder1);
  ASSERT_EQ(state_.ErrorFiles.size(), 1u);
  // The text comes from ScanMessageTexts and names the folder without its trailing backslash.
  // rfind at position 0 returns 0 only when the line starts with that text.
  EXPECT_EQ(state_.ErrorFiles[0].rfind(L"Der Ordner \"" + missing.substr(0, missing.size() - 1) + L"\" konnte", 0), 0u)
      << state_.ErrorFiles[0];
  // The line also names the failing API call.
  EXPECT_NE(state_.ErrorFiles[0].find(L"(FindFirstFileEx: "), std::wstring::npos);
  // Each warning also goes into the mail report, in the same order.
  EXPECT_EQ(state_.MailReport, std::vector<std::wstring>(state_.ErrorFiles.begin(), state_.ErrorFiles.end()));
  EXPECT_TRUE(state_.WarningsEx);
}

TEST_F(FolderScanOnDisk, FolderLinkIsSkippedOrEnteredByTheLinkOption) {
  const std::wstring root = MakeTree(L"scan-links");
  const std::wstring link = root + L"Link";
  // Wine makes no Windows links, but shows a Unix link as one.
  const bool created = RunningUnderWine()
                           ? MakeUnixFolderLink(link, root + L"Sub")
                           : CreateSymbolicLinkW(link.c_str(), (root + L"Sub").c_str(), SYMBOLIC_LINK_FLAG_DIRECTORY);
  // The link must show as a reparse point; otherwise the test would not be testing a link.
  const DWORD attributes = GetFileAttributesW(link.c_str());
  ASSERT_TRUE(created && attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
      << GetLastError();
  for (const LinkHandling links : {LinkHandling::Skip, LinkHandling::Follow}) {
    files_.Clear();
    dirs_.Clear();
    // ErrorFiles and MailReport are left at their defaults in this request.
    ScanRequest request{.SyncFolderNumber = ScanMode::Folder1,
                        .StartPos = root.size() + 1,
                        .filters = filters_,
                        .SubDirs = SubFolders::Include,
                        .links = links,
                        .fileList = files_,
                        .dirList = dirs_,
                        .SyncFilesCount = count_};
    GetSyncFiles(root, request, fs_, pump_, strings_);
    // Follow lists the link as a folder and the target's files under the link's own name, so
    // Sub\b.txt appears as Link\b.txt. Skip lists neither.
    EXPECT_EQ(dirs_.Contains(L"Link\\"), links == LinkHandling::Follow);
    EXPECT_EQ(files_.Contains(L"Link\\b.txt"), links == LinkHandling::Follow);
  }
}

TEST(SingleItemReads, GiveTheEntryOrTheAbsentValues) {
  const std::wstring root = MakeTestFolder(L"scan-single");
  MakeFile(root + L"f.bin", 1234, kMarch4, FILE_ATTRIBUTE_HIDDEN);
  MakeFolder(root + L"dir");
  {
    // FILE_FLAG_BACKUP_SEMANTICS is needed for CreateFileW to open a directory.
    // FILE_WRITE_ATTRIBUTES is enough to set its times.
    UniqueFileHandle dir(CreateFileW((root + L"dir").c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                     nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    ASSERT_TRUE(dir.Valid());
    FILETIME local, utc;
    ASSERT_TRUE(SystemTimeToFileTime(&kJuly9, &local));
    ASSERT_TRUE(LocalFileTimeToFileTime(&local, &utc));
    // Creation, access and write times all become 9 July 2022, 10:11:12 local time.
    ASSERT_TRUE(SetFileTime(dir.Get(), &utc, &utc, &utc));
  }

  bool found = false;
  std::int64_t size = 0;
  std::uint32_t attributes = 0;
  // Returns the last-write date and fills found, size and attributes through its reference
  // parameters.
  EXPECT_DOUBLE_EQ(GetSyncFileInfo(root + L"f.bin", found, size, attributes), At(2021, 3, 4, 5, 6, 7));
  EXPECT_TRUE(found);
  EXPECT_EQ(size, 1234);
  EXPECT_TRUE(attributes & FILE_ATTRIBUTE_HIDDEN);

  // For a missing file the date is -1.0, found is false, the size is -1 and the attributes are 0.
  EXPECT_EQ(GetSyncFileInfo(root + L"nothing.bin", found, size, attributes), -1.0);
  EXPECT_FALSE(found);
  EXPECT_EQ(size, -1);
  EXPECT_EQ(attributes, 0u);

  const double july9 = At(2022, 7, 9, 10, 11, 12);
  EXPECT_DOUBLE_EQ(GetDirLastAccessDate(root + L"dir\\"), july9) << "a trailing backslash is ignored";
  EXPECT_DOUBLE_EQ(GetDirLastAccessDate(root + L"dir"), july9);
  // Wine cannot set a creation time and reports the last-write time instead,
  // which this test sets to the same moment.
  EXPECT_DOUBLE_EQ(GetDirCreationDate(root + L"dir\\"), july9);
  // A missing folder gives -1.0 from both date reads.
  EXPECT_EQ(GetDirLastAccessDate(root + L"gone\\"), -1.0);
  EXPECT_EQ(GetDirCreationDate(root + L"gone\\"), -1.0);
}

}  // namespace
}  // namespace mv::test
