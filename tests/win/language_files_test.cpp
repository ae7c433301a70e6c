// The language files as the program folder holds them, read through the
// profile functions.

#include <gtest/gtest.h>

#include "common/language.h"
#include "common/language_files_win.h"
#include "common/registry_win.h"
#include "tests/support/wine_win.h"

namespace mv::test {
namespace {

class LanguageFilesInProgramFolder : public ::testing::TestWithParam<const wchar_t*> {
 protected:
  // Clears the program key, so InitLanguage starts with no stored language.
  void SetUp() override { ASSERT_TRUE(reg_.DeleteTree(kProgramKey)); }
  Win32Registry reg_;
  // The files are read from the program's folder, as the program finds them at run time.
  ProfileLanguageFiles files_{ProgramDir()};
  LangStrings strings_;
};

TEST_P(LanguageFilesInProgramFolder, HoldEveryMessageText) {
  // InitLanguage returns the language it loaded, which must be the one asked for.
  ASSERT_EQ(InitLanguage(GetParam(), reg_, files_, strings_), GetParam());
  // Every message text from 0 to kMessageTextCount - 1 must be non-empty; a failure names the
  // index.
  for (int n = 0; n < kMessageTextCount; ++n) EXPECT_FALSE(strings_.Str(n).empty()) << "Str" << n;
}

TEST_P(LanguageFilesInProgramFolder, KeepBlanksOfBracketedTextsAndQuotePaths) {
  ASSERT_TRUE(InitLanguage(GetParam(), reg_, files_, strings_));
  // A path stands between a text that ends in a quote and one that begins with one.
  EXPECT_EQ(strings_.Str(128).back(), L'"');
  EXPECT_EQ(strings_.Str(24).front(), L'"');
  EXPECT_EQ(strings_.Str(279).back(), L'"');
  EXPECT_EQ(strings_.Str(280).front(), L'"');
  EXPECT_EQ(strings_.Str(282).front(), L'"');
  EXPECT_EQ(strings_.Str(17).front(), L' ') << "the clock text is followed by a blank";
}

INSTANTIATE_TEST_SUITE_P(Shipped, LanguageFilesInProgramFolder, ::testing::Values(L"deutsch", L"english"));

TEST(LanguageFiles, GermanTextsKeepTheirUmlautsThroughTheConversion) {
  Win32Registry reg;
  ProfileLanguageFiles files{ProgramDir()};
  LangStrings strings;
  // "Deutsch" is answered with "deutsch", so the language name is matched without regard to case.
  // The registry then holds "deutsch".
  ASSERT_EQ(InitLanguage(L"Deutsch", reg, files, strings), L"deutsch");
  bool anyUmlaut = false;
  for (int n = 0; n < kMessageTextCount; ++n)
    anyUmlaut = anyUmlaut || strings.Str(n).find_first_of(L"\u00E4\u00F6\u00FC\u00C4\u00D6\u00DC\u00DF") != std::wstring::npos;
  EXPECT_TRUE(anyUmlaut);
  EXPECT_EQ(reg.ReadText(kProgramKey, kLanguageValue), L"deutsch");
}

TEST(LanguageFiles, AFolderWithoutLanguageFilesIsReported) {
  Win32Registry reg;
  ProfileLanguageFiles files{MakeTestFolder(L"no-language")};
  LangStrings strings;
  EXPECT_FALSE(InitLanguage(L"english", reg, files, strings).has_value());
  // The failed call does not store "english" as the language.
  EXPECT_EQ(reg.ReadText(kProgramKey, kLanguageValue), L"deutsch");
}

}  // namespace
}  // namespace mv::test
