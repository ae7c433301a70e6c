/*
 * Checks the steps of the update check: building and comparing version texts, reading the server's
 * answer into TUpdateInfo, and finding the size and target path of the downloaded setup. It also
 * checks whether that setup may be installed and when the automatic check is due. Each function is
 * tested on its own, and TUpdateInfo is the state handed from reading the answer to the later
 * steps.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/shell/update_info.h"

namespace mv::test {
namespace {

// 64 lower-case hex digits, the length of a SHA-256 digest written in hex.
const std::wstring kDigest(64, L'a');

// Sets only the installed and the offered version, so a test can see whether reading an answer
// changes NetVersion.
TUpdateInfo Installed(const wchar_t* thisVersion, const wchar_t* netVersion) {
  TUpdateInfo info;
  info.ThisVersion = thisVersion;
  info.NetVersion = netVersion;
  return info;
}

TEST(UpdateVersionTest, VersionTextJoinsTheLastThreeNumbers) {
  // The second to fourth numbers are written one after another behind the dot: 12, 0, 10, 2 gives
  // "12" + "." + "0" + "10" + "2".
  EXPECT_EQ(VersionText(5, 3, 0, 0), L"5.300");
  EXPECT_EQ(VersionText(5, 3, 0, 1), L"5.301");
  EXPECT_EQ(VersionText(12, 0, 10, 2), L"12.0102");
}

TEST(UpdateVersionTest, ComparesAsNumbers) {
  struct Case {
    const wchar_t* installed;
    const wchar_t* offered;
    VersionVerdict verdict;
  };
  // Versions compare as decimal numbers, not as text, so trailing zeros do not count and "5.31"
  // beats "5.300". A version with letters, a second dot or no digits is unreadable rather than
  // older.
  const Case cases[] = {
      {L"5.300", L"5.301", VersionVerdict::Newer},
      {L"5.300", L"5.3", VersionVerdict::NotNewer},  // 5.3 equals 5.300
      {L"5.300", L"5.300", VersionVerdict::NotNewer},
      {L"5.301", L"5.300", VersionVerdict::NotNewer},
      {L"5.300", L"5.31", VersionVerdict::Newer},  // 5.31 is greater than 5.300
      {L"5.900", L"6.0", VersionVerdict::Newer},
      {L"5.300", L"6", VersionVerdict::Newer},
      {L"5.300", L"", VersionVerdict::Unreadable},
      {L"5.300", L"5.3b", VersionVerdict::Unreadable},
      {L"5.300", L"5.3.1", VersionVerdict::Unreadable},
      {L"5.300", L"<html>", VersionVerdict::Unreadable},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CompareVersions(c.installed, c.offered), c.verdict) << c.installed << L" / " << c.offered;
}

TEST(UpdateAnswerTest, ReadsTheLinesAfterTheTagByPosition) {
  TUpdateInfo info = Installed(L"5.300", L"5.300");
  // Only the section under the program's tag is used, so the Version in the section before it is
  // ignored. The lines after the tag are taken in order as version, size, digest, German news and
  // English news.
  const std::wstring answer = L"[Other]\r\nVersion=9.999\r\n[Mirrovantica5]\r\nVersion=5.301\r\nSize=1234 KB\r\n"
                              L"SHA256=" + std::wstring(64, L'A') + L"\r\nNewsDE_Txt=Neu\r\nNewsEN_Txt=<b>New</b>\r\n";
  ASSERT_TRUE(ReadUpdateAnswer(answer, info));
  EXPECT_EQ(info.NetVersion, L"5.301");
  EXPECT_EQ(info.NetVersionSize, L"1234 KB");
  EXPECT_EQ(info.SetupSha256, kDigest);  // upper-case digits are read in lower case
  EXPECT_EQ(info.UpdNewsDE, L"Neu");
  EXPECT_EQ(info.UpdNewsEN, L"<b>New</b>");
}

TEST(UpdateAnswerTest, ShortOrUntaggedAnswersOfferNoUpdate) {
  const wchar_t* answers[] = {
      L"",
      L"<html><body>Not found</body></html>",
      L"Version=5.301\nSize=1234 KB\nSHA256=x\nNewsDE_Txt=a\nNewsEN_Txt=b",  // no tag
      L"[Mirrovantica5]\nVersion=5.301\nSize=1234 KB",                          // two lines after the tag
  };
  for (const wchar_t* answer : answers) {
    // NetVersion starts different from the installed version. After a failed read it equals the
    // installed version, so a failure offers no update.
    TUpdateInfo info = Installed(L"5.300", L"5.299");
    EXPECT_FALSE(ReadUpdateAnswer(answer, info)) << answer;
    EXPECT_EQ(info.NetVersion, L"5.300") << answer;
  }
}

TEST(UpdateAnswerTest, MissingNewsAndBadDigestsLeaveTheirFieldsEmpty) {
  TUpdateInfo info = Installed(L"5.300", L"5.300");
  // Three lines after the tag are enough. A digest of 63 hex digits plus a non-hex letter is
  // rejected and left empty, while the version is still read.
  ASSERT_TRUE(ReadUpdateAnswer(L"[Mirrovantica5]\nVersion=5.301\nSize=12 KB\nSHA256=" + kDigest.substr(1) + L"g", info));
  EXPECT_EQ(info.NetVersion, L"5.301");
  EXPECT_TRUE(info.SetupSha256.empty());
  EXPECT_TRUE(info.UpdNewsDE.empty());
  EXPECT_TRUE(info.UpdNewsEN.empty());
}

TEST(UpdateDownloadTest, SetupSizeIsTheKilobytesBeforeTheUnit) {
  struct Case {
    const wchar_t* text;
    std::optional<std::uint64_t> bytes;
  };
  // Only the number before " KB" counts, multiplied by 1024. A missing unit, a non-digit, no
  // number or a value too large for 64 bits gives nothing.
  const Case cases[] = {
      {L"1234 KB", 1234u * 1024u}, {L"1 KB", 1024u},     {L"0", std::nullopt},
      {L" KB", std::nullopt},      {L"12x KB", std::nullopt}, {L"99999999999999999999 KB", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(SetupSizeBytes(c.text), c.bytes) << c.text;
}

TEST(UpdateDownloadTest, TargetDependsOnKeepingSetupFiles) {
  // When setup files are kept, the file name carries the version without its dot. Otherwise a
  // fixed name goes into an update subfolder of the data folder.
  EXPECT_EQ(UpdateTargetPath(true, L"D:\\Updates\\", L"C:\\Data\\", L"5.301"), L"D:\\Updates\\mirrovan5301.exe");
  EXPECT_EQ(UpdateTargetPath(false, L"D:\\Updates\\", L"C:\\Data\\", L"5.301"), L"C:\\Data\\update\\mirrovan.exe");
  EXPECT_EQ(UpdateTargetFolder(false, L"D:\\Updates\\", L"C:\\Data\\"), L"C:\\Data\\update\\");
}

TEST(UpdateDownloadTest, OnlyALargeVerifiedFileIsInstalled) {
  struct Case {
    std::uint64_t size;
    std::wstring expected;
    std::wstring actual;
    SetupVerdict verdict;
  };
  const std::wstring other(64, L'b');
  // The file must be larger than 2200 bytes before its digest is looked at, so an empty file is
  // TooSmall even with no digests. After that, installing needs a non-empty expected digest that
  // equals the computed one.
  const Case cases[] = {
      {2201, kDigest, kDigest, SetupVerdict::Install},
      {2200, kDigest, kDigest, SetupVerdict::TooSmall},
      {0, L"", L"", SetupVerdict::TooSmall},
      {5000, kDigest, other, SetupVerdict::NotVerified},
      {5000, L"", kDigest, SetupVerdict::NotVerified},
      {5000, L"", L"", SetupVerdict::NotVerified},
  };
  for (const Case& c : cases) EXPECT_EQ(JudgeSetupFile(c.size, c.expected, c.actual), c.verdict) << c.size;
}

TEST(UpdateScheduleTest, AutomaticCheckAtMostOncePerDay) {
  struct Case {
    bool notify;
    Online online;
    double lastAnswer;
    double now;
    bool due;
  };
  // The check needs notification on and being online, and a last answer of 0 means no answer yet.
  // Otherwise more than one full day must have passed: 46001.5 - 46000.5 is exactly 1, which is
  // not yet due.
  const Case cases[] = {
      {true, Online::Yes, 0, 46000.5, true},            // no answer yet in this run
      {true, Online::Yes, 46000.5, 46000.9, false},     // same day
      {true, Online::Yes, 46000.5, 46001.5, false},     // exactly one day
      {true, Online::Yes, 46000.5, 46001.51, true},
      {false, Online::Yes, 0, 46000.5, false},
      {true, Online::No, 0, 46000.5, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AutomaticCheckDue(c.notify, c.online, c.lastAnswer, c.now), c.due) << c.lastAnswer << " " << c.now;
}

}  // namespace
}  // namespace mv::test
