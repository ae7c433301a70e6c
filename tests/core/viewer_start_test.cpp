/*
 * Checks how the report viewer starts: which report file it opens from its command line and which
 * language file it uses. ViewerReportPath skips the program path and takes the rest as the report
 * path, falling back to report.txt in the data folder. ViewerLanguage picks a language from the
 * stored setting or the locale, and ReadLanguageTexts loads that file's texts into LangStrings.
 */
#include <gtest/gtest.h>

#include "app/report/report_view.h"
#include "common/reg_values.h"
#include "tests/support/memory_language_files.h"
#include "tests/support/memory_registry.h"

namespace mv::test {
namespace {

// The data folder ends with a backslash, so the fallback report name is appended directly.
constexpr wchar_t kDataDir[] = L"C:\\Users\\Ann\\AppData\\Roaming\\KORVEX Software\\Mirrovantica\\";

TEST(ViewerReportPath, TakesWhatFollowsTheProgramPath) {
  // The program path ends at its closing quote, or at the first blank if it is unquoted. Blanks
  // and tabs after it are skipped, then quotes around the rest are removed. Everything left,
  // blanks included, is the path, so an unquoted path with spaces stays whole. An empty rest,
  // including an empty pair of quotes, means the default report.
  const struct {
    const wchar_t* commandLine;
    std::wstring expected;
  } cases[] = {
      // As the main program starts it: quoted program, quoted report.
      {L"\"C:\\Program Files\\Mirrovantica\\report.exe\" \"D:\\Reports\\Daily 2026-12-12 15-34.srf\"",
       L"D:\\Reports\\Daily 2026-12-12 15-34.srf"},
      {L"\"C:\\Program Files\\Mirrovantica\\report.exe\" D:\\Reports\\Daily 2026-12-12 15-34.srf",
       L"D:\\Reports\\Daily 2026-12-12 15-34.srf"},
      {L"C:\\Tools\\report.exe \"D:\\My Reports\\a.srf\"", L"D:\\My Reports\\a.srf"},
      {L"C:\\Tools\\report.exe D:\\My Reports\\a.srf", L"D:\\My Reports\\a.srf"},
      {L"report.exe D:\\a.srf", L"D:\\a.srf"},
      // Several blanks or a tab between, blanks after.
      {L"\"C:\\Tools\\report.exe\"   \t\"D:\\a.srf\"  ", L"D:\\a.srf"},
      // No blank after the quoted program path.
      {L"\"C:\\Tools\\report.exe\"D:\\a.srf", L"D:\\a.srf"},
      // Only one quote of a pair is still no part of the path.
      {L"\"C:\\Tools\\report.exe\" \"D:\\a b.srf", L"D:\\a b.srf"},
      // Nothing after the program: the latest report in the data folder.
      {L"\"C:\\Program Files\\Mirrovantica\\report.exe\"", std::wstring(kDataDir) + L"report.txt"},
      {L"\"C:\\Program Files\\Mirrovantica\\report.exe\"   ", std::wstring(kDataDir) + L"report.txt"},
      {L"C:\\Tools\\report.exe", std::wstring(kDataDir) + L"report.txt"},
      {L"\"C:\\Tools\\report.exe\" \"\"", std::wstring(kDataDir) + L"report.txt"},
      {L"", std::wstring(kDataDir) + L"report.txt"},
      // A program path whose quote never closes leaves nothing to read.
      {L"\"C:\\Tools\\report.exe D:\\a.srf", std::wstring(kDataDir) + L"report.txt"},
  };
  for (const auto& c : cases) EXPECT_EQ(ViewerReportPath(c.commandLine, kDataDir), c.expected) << c.commandLine;
}

class ViewerLanguageChoice : public ::testing::Test {
 protected:
  // The three language files exist but hold no texts.
  ViewerLanguageChoice() {
    files_.files[L"deutsch"] = {};
    files_.files[L"english"] = {};
    files_.files[L"italiano"] = {};
  }
  void StoreLanguage(const std::wstring& name) {
    ASSERT_TRUE(RegValues(reg_, kProgramKey).SetText(kLanguageValue, name));
  }

  MemoryRegistry reg_;
  MemoryLanguageFiles files_;
};

TEST_F(ViewerLanguageChoice, GermanLocalesGiveDeutschAndAllOthersEnglish) {
  const struct {
    unsigned langId;
    const wchar_t* expected;
  } cases[] = {
      {0x0407, L"deutsch"}, {0x0C07, L"deutsch"}, {0x0807, L"deutsch"}, {0x1407, L"deutsch"},
      {0x1007, L"deutsch"}, {0x0409, L"english"}, {0x0809, L"english"}, {0x040C, L"english"},
      {0x0410, L"english"}, {0x0411, L"english"}, {0x0007, L"english"}, {0x0000, L"english"},
  };
  // Only the listed ids with low byte 07 and a non-zero high byte give deutsch; 0x0007 alone and
  // every other id give english.
  for (const auto& c : cases) EXPECT_EQ(ViewerLanguage(reg_, c.langId, files_), c.expected) << std::hex << c.langId;
}

TEST_F(ViewerLanguageChoice, TheStoredLanguageWinsAndIsNeverWritten) {
  // Choosing from the locale does not store the choice.
  EXPECT_EQ(ViewerLanguage(reg_, 0x0409, files_), L"english");
  EXPECT_FALSE(reg_.ValueExists(kProgramKey, kLanguageValue));

  StoreLanguage(L"italiano");
  EXPECT_EQ(ViewerLanguage(reg_, 0x0407, files_), L"italiano");
  EXPECT_EQ(ViewerLanguage(reg_, 0x0409, files_), L"italiano");
  EXPECT_EQ(RegValues(reg_, kProgramKey).Text(kLanguageValue), L"italiano");
}

TEST_F(ViewerLanguageChoice, ALanguageWithoutItsFileFallsBackToDeutsch) {
  // A stored name with no file falls back to deutsch, not to the locale's english, and the stored
  // value is left as it was.
  StoreLanguage(L"klingon");
  EXPECT_EQ(ViewerLanguage(reg_, 0x0409, files_), L"deutsch");
  EXPECT_EQ(RegValues(reg_, kProgramKey).Text(kLanguageValue), L"klingon");

  MemoryRegistry fresh;
  files_.files.erase(L"english");
  // A locale choice whose file is missing also falls back to deutsch.
  EXPECT_EQ(ViewerLanguage(fresh, 0x0409, files_), L"deutsch");
}

TEST_F(ViewerLanguageChoice, TheChosenFileGivesTheTexts) {
  // Keys are the form name and the string name joined by a bar. Angle brackets around a text are
  // removed and its inner blanks kept, so "<minutes >" becomes "minutes ". A message absent from
  // the file reads as empty.
  files_.files[L"english"][L"FormMain|Str93"] = L"Report";
  files_.files[L"english"][L"FormMain|Str168"] = L"<minutes >";
  LangStrings texts;
  ReadLanguageTexts(files_, ViewerLanguage(reg_, 0x0409, files_), texts);
  EXPECT_EQ(texts.Str(Msg::ReportTab), L"Report");
  EXPECT_EQ(texts.Str(Msg::MinutesWord), L"minutes ");
  EXPECT_EQ(texts.Str(Msg::SecondsUnit), L"");
  EXPECT_FALSE(reg_.ValueExists(kProgramKey, kLanguageValue));
}

}  // namespace
}  // namespace mv::test
