/*
 * Checks the language switch, from language files on disk to translated windows. Files are written
 * as UTF-16LE into a test folder, listed as menu items, and loaded through WindowLanguage. It
 * stores the choice in the registry, fills LangStrings, translates each added window, and calls
 * the before, composed-texts and after callbacks. The fixture's callbacks log the title text or
 * string 92 at each step, so the tests can check both the order and what each step sees.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/shell/language_file_list_win.h"
#include "app/shell/ui/language_menu_win.h"
#include "app/shell/ui/window_language_win.h"
#include "common/language_files_win.h"
#include "common/reg_values.h"
#include "common/ui/borderless_form.h"
#include "common/ui/controls.h"
#include "tests/support/file_write_win.h"
#include "tests/support/memory_registry.h"
#include "tests/support/ui_test_win.h"
#include "tests/support/wine_win.h"

namespace mv::test {
namespace {

// A language file as the program folder holds it: UTF-16LE with a byte-order mark.
void WriteLanguageFile(const std::wstring& path, const std::wstring& text) {
  // Bytes FF FE come first, then each character low byte before high; e.g. 'ä' (0x00E4) gives E4
  // 00. wchar_t is 16 bits on Windows, so c >> 8 fits in a byte.
  std::string bytes = "\xFF\xFE";
  for (wchar_t c : text) {
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>(c >> 8));
  }
  WriteFileBytes(path, bytes);
}

class SettingsForm : public BorderlessForm {
 public:
  // The name FormMain matches the [FormMain] section of the files.
  SettingsForm() : BorderlessForm(L"FormMain", {400, 200}, {400, 200}, Resizable::No) {}

  Label title{*this, {.name = L"LabelTitle", .design = {10, 10, 200, 20}, .text = L"Programmoptionen"}};
  ComboBox priority{*this, {.name = L"ComboPriority", .design = {10, 40, 200, 200}}};

 protected:
  void OnCreated() override {
    for (const wchar_t* item : {L"Echtzeit", L"Hoch", L"Normal", L"Niedrig"}) priority.AddItem(item);
    // Index 3 ("Niedrig") is selected so the switch can be shown to keep the selection while item
    // 3 becomes "Low".
    priority.Select(3);
  }
};

class WindowLanguageTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    if (IsSkipped()) return;
    // The German file has no Items keys, so switching to it leaves the combo items as they are.
    WriteLanguageFile(folder_ + L"deutsch.ini",
                      L"[FormMain]\r\nStr92=Sprache\r\nLabelTitle_Caption=Optionen\r\n");
    // Written in capitals: the menu shows "English" and loading "english" finds it.
    WriteLanguageFile(folder_ + L"ENGLISH.INI",
                      L"[FormMain]\r\nStr92=Language\r\nLabelTitle_Caption=Program options\r\n"
                      L"ComboPriority_Items[0]=Realtime\r\nComboPriority_Items[3]=Low\r\n");
    ASSERT_TRUE(form_.Create(L"Mirrovantica"));
    language_.AddWindow(form_);
    // Runs before translation, so it logs the title still in the old language.
    language_.AddBeforeSwitch([this] { steps_.push_back(L"before " + form_.title.Text()); });
    language_.AddComposedTexts([this](const LangStrings& strings) { steps_.push_back(L"composed " + strings.Str(92)); });
    // Runs last and logs the title after translation, as a job list rebuild would see it.
    language_.AddAfterSwitch([this] { steps_.push_back(L"job list " + form_.title.Text()); });
  }

  // Declared before files_, which is built from it; members initialise in declaration order.
  std::wstring folder_ = MakeTestFolder(L"window_language");
  MemoryRegistry registry_;
  ProfileLanguageFiles files_{folder_};
  LangStrings strings_;
  SettingsForm form_;
  WindowLanguage language_{registry_, files_, strings_};
  std::vector<std::wstring> steps_;
};

TEST_F(WindowLanguageTest, ChoosingFromTheMenuTranslatesEveryWindowAndRebuildsTheJobList) {
  std::vector<std::wstring> names = LanguageFileNames(folder_);
  std::sort(names.begin(), names.end());
  std::vector<MenuItem> items = LanguageMenuItems(names, [&](const std::wstring& chosen) { language_.Load(chosen); });
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].caption, L"English");
  EXPECT_EQ(items[1].caption, L"Deutsch");

  // Calls the menu item's handler, which loads "english" through language_.
  items[0].onClick();
  EXPECT_EQ(language_.Current(), L"english");
  EXPECT_EQ(RegValues(registry_, kProgramKey).TextOr(kLanguageValue), L"english");
  EXPECT_EQ(strings_.Str(92), L"Language");
  EXPECT_EQ(form_.title.Text(), L"Program options");
  EXPECT_EQ(form_.priority.ItemText(3), L"Low");
  EXPECT_EQ(form_.priority.SelectedIndex(), 3) << "the selection survives the switch";
  // The job list is rebuilt last, when every text is in the new language.
  EXPECT_EQ(steps_, (std::vector<std::wstring>{L"before Programmoptionen", L"composed Language",
                                               L"job list Program options"}));

  items[1].onClick();
  EXPECT_EQ(language_.Current(), L"deutsch");
  EXPECT_EQ(form_.title.Text(), L"Optionen");
  // Item 0 still reads "Realtime" from the English switch: the German file lacks that key, and the
  // built-in text is not restored.
  EXPECT_EQ(form_.priority.ItemText(0), L"Realtime") << "a key the file lacks leaves the text as it was";
}

TEST_F(WindowLanguageTest, AMissingFileFallsBackToGerman) {
  // An unknown name loads "deutsch" instead and returns that name.
  EXPECT_EQ(language_.Load(L"Klingon"), L"deutsch");
  EXPECT_EQ(RegValues(registry_, kProgramKey).TextOr(kLanguageValue), L"deutsch");
  EXPECT_EQ(form_.title.Text(), L"Optionen");
}

TEST_F(WindowLanguageTest, WithoutAnyFileTheWindowsKeepTheirTexts) {
  ProfileLanguageFiles noFiles(MakeTestFolder(L"window_language_empty"));
  WindowLanguage language(registry_, noFiles, strings_);
  language.AddWindow(form_);
  bool rebuilt = false;
  language.AddAfterSwitch([&] { rebuilt = true; });
  // With no file to load, Load returns nullopt, no window text changes, the after-switch callback
  // does not run, and no language is current.
  EXPECT_EQ(language.Load(L"english"), std::nullopt);
  EXPECT_EQ(form_.title.Text(), L"Programmoptionen");
  EXPECT_FALSE(rebuilt);
  EXPECT_EQ(language.Current(), L"");
}

}  // namespace
}  // namespace mv::test
