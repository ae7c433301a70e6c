/*
 * Exercises the program's language handling against an in-memory registry and in-memory language
 * files. It covers choosing a language from the stored value or from the system's primary language
 * ID, and loading a file's texts into a LangStrings table while storing the choice. It also covers
 * unwrapping texts held in angle brackets. The fixture's registry, files and table start fresh for
 * each test. Tests that read texts through Str first load them with InitLanguage or
 * LoadProgramLanguage.
 */
#include <gtest/gtest.h>

#include "common/language.h"
#include "common/reg_values.h"
#include "tests/support/memory_language_files.h"
#include "tests/support/memory_registry.h"

namespace mv::test {
namespace {

constexpr unsigned kGerman = 0x07;
constexpr unsigned kEnglish = 0x09;
constexpr unsigned kJapanese = 0x11;

class Language : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only the German file has entry 17, so a later test can see whether loading English drops it.
    // Str(39) reads the entry keyed FormMain|Str39.
    files_.files[L"deutsch"] = {{L"FormMain|Str39", L"Abgebrochen"}, {L"FormMain|Str17", L"< Uhr>"}};
    files_.files[L"english"] = {{L"FormMain|Str39", L"Cancelled"}};
  }
  std::optional<std::wstring> StoredLanguage() { return RegValues(reg_, kProgramKey).Text(kLanguageValue); }

  MemoryRegistry reg_;
  MemoryLanguageFiles files_;
  LangStrings strings_;
};

TEST_F(Language, TheStoredChoiceWinsOverTheSystemLanguage) {
  EXPECT_EQ(ChooseProgramLanguage(reg_, kGerman), L"deutsch");
  // With nothing stored, a system language without a file of its own, such as Japanese, falls back
  // to english.
  EXPECT_EQ(ChooseProgramLanguage(reg_, kJapanese), L"english");
  ASSERT_TRUE(RegValues(reg_, kProgramKey).SetText(kLanguageValue, L"italiano"));
  EXPECT_EQ(ChooseProgramLanguage(reg_, kGerman), L"italiano");
}

TEST(LanguageChoice, SystemLanguagesMapToTheirFiles) {
  const std::pair<unsigned, const wchar_t*> cases[] = {
      {0x05, L"czech"},      {0x07, L"deutsch"},   {0x0A, L"espa\u00F1ol"}, {0x0C, L"francais"},
      {0x0E, L"hungarian"},  {0x10, L"italiano"},  {0x13, L"nederlands"},   {0x1F, L"turkish"},
      {kEnglish, L"english"}, {kJapanese, L"english"}, {0x00, L"english"},
  };
  // Streaming the ID names the failing case; 0x00 shows that an ID not in the table also gives
  // english.
  for (auto [id, name] : cases) EXPECT_EQ(LanguageForPrimaryLangId(id), name) << id;
}

TEST_F(Language, AFirstStartOnAGermanSystemLoadsAndStoresDeutsch) {
  EXPECT_EQ(LoadProgramLanguage(reg_, files_, kGerman, strings_), L"deutsch");
  EXPECT_EQ(StoredLanguage(), L"deutsch");
  EXPECT_EQ(strings_.Str(39), L"Abgebrochen");
}

TEST_F(Language, TheNameIsLowerCasedAndAMissingFileFallsBackToDeutsch) {
  EXPECT_EQ(InitLanguage(L"English", reg_, files_, strings_), L"english");
  EXPECT_EQ(StoredLanguage(), L"english");
  // The fallback, not the requested name, is what gets stored.
  EXPECT_EQ(InitLanguage(L"klingon", reg_, files_, strings_), L"deutsch");
  EXPECT_EQ(StoredLanguage(), L"deutsch");
  EXPECT_EQ(strings_.Str(39), L"Abgebrochen");
}

TEST_F(Language, WithoutAnyLanguageFileTheCallerIsToldAndTheTextsAreEmpty) {
  ASSERT_EQ(InitLanguage(L"english", reg_, files_, strings_), L"english");
  files_.files.clear();
  // Even the deutsch fallback is missing here, so no name comes back. Deutsch is still stored, and
  // the texts loaded by the first call are gone.
  EXPECT_FALSE(InitLanguage(L"english", reg_, files_, strings_).has_value());
  EXPECT_EQ(StoredLanguage(), L"deutsch");
  EXPECT_EQ(strings_.Str(39), L"");
}

TEST_F(Language, AMissingKeyGivesAnEmptyTextAndNothingElseChanges) {
  ASSERT_TRUE(InitLanguage(L"deutsch", reg_, files_, strings_));
  ASSERT_TRUE(InitLanguage(L"english", reg_, files_, strings_));
  EXPECT_EQ(strings_.Str(39), L"Cancelled");
  EXPECT_EQ(strings_.Str(17), L"") << "switching languages must not keep the old language's text";
  EXPECT_EQ(strings_.Str(-1), L"");
  EXPECT_EQ(strings_.Str(283), L"");
}

TEST(AngleBrackets, KeepBlanksInsideAndLeaveOtherValuesAlone) {
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"< Uhr>", L" Uhr"}, {L"<\" wurde nicht gefunden.>", L"\" wurde nicht gefunden."},
      {L"<>", L""},        {L"<", L"<"},
      {L">", L">"},        {L"<a", L"<a"},
      {L"a>", L"a>"},      {L"<<x>>", L"<x>"},
      {L"plain", L"plain"}, {L"", L""},
  };
  // Only one outer pair is removed, and only when the value both starts with < and ends with >;
  // <<x>> becomes <x>, and unbalanced values stay as they are.
  for (auto [stored, shown] : cases) EXPECT_EQ(UnwrapAngleBrackets(stored), shown) << stored;
}

}  // namespace
}  // namespace mv::test
