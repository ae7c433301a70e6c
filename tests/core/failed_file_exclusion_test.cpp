/*
 * Checks how files that failed in a report become exclude entries of their job. ExcludeValuesOf
 * turns each failed path into its part below the job's Folder 1, or else below Folder 2.
 * AddFailedFilesToExclude writes those parts as value names with empty text under the job's
 * exclude filter key. It does so only when the given name matches one existing job key.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/jobs/job_filters.h"
#include "app/report/report_view.h"
#include "tests/support/memory_registry.h"

namespace mv::test {
namespace {

using Paths = std::vector<std::wstring>;

TEST(FailedFileExclusion, ValuesAreThePathsBelowTheirJobFolder) {
  const struct {
    const char* name;
    std::wstring folder1, folder2;
    Paths failed;
    Paths expected;
  } cases[] = {
      {"Folder1WithBackslash", L"C:\\Daten\\", L"E:\\Sicherung\\", {L"C:\\Daten\\sub\\a.doc"}, {L"\\sub\\a.doc"}},
      {"Folder1WithoutBackslash", L"C:\\Daten", L"E:\\Sicherung", {L"C:\\Daten\\sub\\a.doc"}, {L"\\sub\\a.doc"}},
      {"DriveRoot", L"C:\\", L"E:\\", {L"C:\\a.doc"}, {L"\\a.doc"}},
      {"CaseDiffers", L"c:\\daten\\", L"E:\\Sicherung\\", {L"C:\\DATEN\\Sub\\A.doc"}, {L"\\Sub\\A.doc"}},
      {"Folder2Fallback", L"C:\\Daten\\", L"E:\\Sicherung\\", {L"e:\\sicherung\\b.xls"}, {L"\\b.xls"}},
      {"Folder1First", L"C:\\Daten\\", L"C:\\Daten\\Sub\\", {L"C:\\Daten\\Sub\\c.txt"}, {L"\\Sub\\c.txt"}},
      {"InNeitherFolder", L"C:\\Daten\\", L"E:\\Sicherung\\", {L"D:\\Anders\\x.txt"}, {}},
      {"FolderNameOnlyAPrefix", L"C:\\Daten", L"E:\\Sicherung", {L"C:\\Datenbank\\x.txt"}, {}},
      {"EmptyFoldersMatchNothing", L"", L"", {L"C:\\x.txt"}, {}},
      // A long-path form still holds the folder.
      {"LongPathForm", L"C:\\Daten\\", L"E:\\Sicherung\\", {L"\\\\?\\C:\\Daten\\lang.txt"}, {L"\\lang.txt"}},
      {"InOrderEachOnce",
       L"C:\\Daten\\",
       L"E:\\Sicherung\\",
       {L"C:\\Daten\\b.txt", L"E:\\Sicherung\\a.txt", L"E:\\Sicherung\\b.txt", L"C:\\Daten\\B.TXT",
        L"X:\\y.txt", L"C:\\Daten\\a.txt"},
       {L"\\b.txt", L"\\a.txt"}},
      {"NoFailedFiles", L"C:\\Daten\\", L"E:\\Sicherung\\", {}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ExcludeValuesOf(c.folder1, c.folder2, c.failed), c.expected) << c.name;
}

class FailedFilesToExclude : public ::testing::Test {
 protected:
  // The job key must exist before each test, since the exclude list is only written for an
  // existing job.
  FailedFilesToExclude() { EXPECT_TRUE(reg_.CreateKey(JobKeyPath(Job()))); }
  static JobName Job() { return *JobName::Make(L"Daily"); }
  std::wstring ExcludeKey() const { return FilterKeyPath(Job(), FilterList::Exclude); }
  Paths SortedExcludes() {
    // The names are sorted before comparing, so the tests do not depend on the order the registry
    // lists them in.
    Paths names = reg_.ValueNames(ExcludeKey());
    std::sort(names.begin(), names.end());
    return names;
  }

  MemoryRegistry reg_;
  // The third path differs from the first only in case, so the three paths yield two values.
  const Paths failed_{L"C:\\Daten\\a.txt", L"E:\\Sicherung\\sub\\b.txt", L"C:\\Daten\\A.TXT"};
};

TEST_F(FailedFilesToExclude, WritesEachValueOnceAsEmptyTextEvenAfterTwoPresses) {
  EXPECT_TRUE(AddFailedFilesToExclude(reg_, L"Daily", L"C:\\Daten\\", L"E:\\Sicherung\\", failed_));
  // The second call with "DAILY" still finds the job and adds no duplicates. Each value's data is
  // an empty text, and ReadFilterList sees both values.
  EXPECT_TRUE(AddFailedFilesToExclude(reg_, L"DAILY", L"C:\\Daten\\", L"E:\\Sicherung\\", failed_));
  EXPECT_EQ(SortedExcludes(), (Paths{L"\\a.txt", L"\\sub\\b.txt"}));
  EXPECT_EQ(reg_.ReadText(ExcludeKey(), L"\\a.txt"), L"");
  EXPECT_EQ(ReadFilterList(reg_, Job(), FilterList::Exclude).size(), 2u);
}

TEST_F(FailedFilesToExclude, KeepsExistingValuesAndTheirSpelling) {
  // The existing "\A.txt" already covers "\a.txt" regardless of case, so it stays with its capital
  // letter and no second spelling is added.
  ASSERT_TRUE(reg_.WriteText(ExcludeKey(), L"*.tmp", L""));
  ASSERT_TRUE(reg_.WriteText(ExcludeKey(), L"\\A.txt", L""));
  EXPECT_TRUE(AddFailedFilesToExclude(reg_, L"Daily", L"C:\\Daten\\", L"E:\\Sicherung\\", failed_));
  EXPECT_EQ(SortedExcludes(), (Paths{L"*.tmp", L"\\A.txt", L"\\sub\\b.txt"}));
}

TEST_F(FailedFilesToExclude, CreatesTheExcludeKeyEvenWhenNoFileLiesInAJobFolder) {
  // The exclude key is created even though no path yields a value, and the call still reports
  // success.
  EXPECT_TRUE(AddFailedFilesToExclude(reg_, L"Daily", L"C:\\Daten\\", L"E:\\Sicherung\\", {L"X:\\y.txt"}));
  EXPECT_TRUE(reg_.KeyExists(ExcludeKey()));
  EXPECT_TRUE(SortedExcludes().empty());
}

TEST_F(FailedFilesToExclude, AJobNameThatNamesNoSingleExistingJobKeyWritesNothing) {
  // Names with a backslash, an empty name, a path below the job, and a job that does not exist all
  // return false. None of them adds a job key or a Filters key.
  for (const wchar_t* name : {L"..\\x", L"a\\b", L"", L"Daily\\Filters", L"Weekly"}) {
    const Paths before = reg_.SubkeyNames(JobsKeyPath());
    EXPECT_FALSE(AddFailedFilesToExclude(reg_, name, L"C:\\Daten\\", L"E:\\Sicherung\\", failed_)) << name;
    EXPECT_EQ(reg_.SubkeyNames(JobsKeyPath()), before) << name;
    EXPECT_FALSE(reg_.KeyExists(RegPath(JobKeyPath(Job()), L"Filters"))) << name;
  }
}

TEST_F(FailedFilesToExclude, AFailingWriteIsReported) {
  // With writes failing from the first one on, the call reports false.
  reg_.FailWritesAfter(0);
  EXPECT_FALSE(AddFailedFilesToExclude(reg_, L"Daily", L"C:\\Daten\\", L"E:\\Sicherung\\", failed_));
}

}  // namespace
}  // namespace mv::test
