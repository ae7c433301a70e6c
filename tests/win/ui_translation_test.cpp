/*
 * Checks that Translate on a form swaps built-in texts for entries of a language section, keyed as
 * window name, a bar, control name and a property such as _Caption, _Hint, _Items[i], _Tabs[i] or
 * _ColumnCaption[i]. A text is left alone when no key for this window exists or when the control's
 * text is set by the program. GermanForm carries German texts in its member initialisers and fills
 * its list-like controls in OnCreated. The Translation fixture loads an in-memory "english"
 * section and creates the form before each test. Results are read back through the controls'
 * accessors, the live tooltip via HintOf, and a menu built from the translated items.
 */
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include "common/ui/borderless_form.h"
#include "common/ui/controls.h"
#include "common/ui/flat_button.h"
#include "common/ui/list_view.h"
#include "common/ui/popup_menu.h"
#include "common/ui/tab_control.h"
#include "tests/support/memory_language_files.h"
#include "tests/support/ui_test_win.h"

namespace mv::test {
namespace {

// Built-in German texts, as the windows carry them.
class GermanForm : public BorderlessForm {
 public:
  // The window name "FormMain" is the section prefix of every key. AddMenu runs in the body, after
  // all members including menu are constructed, so it sees the finished item tree.
  GermanForm() : BorderlessForm(L"FormMain", {500, 400}, {500, 400}, Resizable::Yes) { AddMenu(menu); }

  Label title{*this, {.name = L"LabelTitle", .design = {10, 10, 200, 20}, .text = L"Auftr\u00E4ge"}};
  // TextSource::Program marks this text as set by the program: a "FormMain|LabelVersion_Caption"
  // key exists below, yet the text stays "1.0".
  Label version{*this, {.name = L"LabelVersion", .design = {10, 35, 200, 20}, .text = L"1.0",
                        .textSource = TextSource::Program}};
  // The key gives "<Start >" while the test expects "Start ": the angle brackets are dropped and
  // the inner trailing space is kept.
  FlatButton start{*this, {.name = L"TileStart", .design = {10, 60, 100, 80}, .text = L"Starten"},
                   FlatButtonKind::Tile};
  // The EditFolder_Caption key is not applied to this edit's text, while its hint key is.
  Edit folder{*this, {.name = L"EditFolder", .design = {120, 60, 200, 24}, .text = L"C:\\Daten"}};
  ComboBox priority{*this, {.name = L"ComboPriority", .design = {120, 90, 200, 200}}};
  TabControl pages{*this, {.name = L"PageControl", .design = {10, 150, 300, 100}}};
  ListView jobs{*this, {.name = L"ListViewJobs", .design = {10, 260, 480, 130}}, ListChecks::CheckBoxes,
                ListSelection::Multiple};
  // Items are matched by their own name at any depth, so ItemPreview is translated although its
  // parent ItemRun has no key. The separator keeps kMenuSeparator even though a key for it exists.
  PopupMenu menu{{
      {.name = L"ItemShow", .caption = L"&Anzeigen"},
      {.name = L"ItemSeparator", .caption = kMenuSeparator},
      {.name = L"ItemRun", .caption = L"&Durchf\u00FChren", .children = {{.name = L"ItemPreview", .caption = L"&Mit Vorschau"}}},
  }};

 protected:
  void OnCreated() override {
    // Items and tabs are added only once the windows exist, so the indices in _Items[i] and
    // _Tabs[i] refer to this insertion order.
    for (const wchar_t* item : {L"Niedrig", L"Normal", L"Hoch"}) priority.AddItem(item);
    // Index 2 ("Hoch") is selected so that replacing the item texts can be checked not to drop the
    // selection.
    priority.Select(2);
    pages.AddTab(L"Neu");
    pages.AddTab(L"Ge\u00E4ndert");
    jobs.AddColumn(L"Auftragsname", 150);
    jobs.AddColumn(L"N\u00E4chste Durchf\u00FChrung", 150);
    start.SetHint(L"Startet die Auftr\u00E4ge");
  }
};

class Translation : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // When the UI test is skipped, no form is created and nothing else is set up.
    if (IsSkipped()) return;
    // Of the 13 FormMain keys, 10 are applied (see the count in the first test). The FormOther key
    // belongs to another window and must be ignored.
    files_.files[L"english"] = {
        {L"FormMain|LabelTitle_Caption", L"Jobs"},
        {L"FormMain|LabelVersion_Caption", L"never shown"},
        {L"FormMain|TileStart_Caption", L"<Start >"},
        {L"FormMain|TileStart_Hint", L"Starts the jobs"},
        {L"FormMain|EditFolder_Caption", L"never shown"},
        {L"FormMain|EditFolder_Hint", L"The folder"},
        {L"FormMain|ComboPriority_Items[0]", L"Low"},
        {L"FormMain|ComboPriority_Items[2]", L"High"},
        {L"FormMain|PageControl_Tabs[1]", L"Changed"},
        {L"FormMain|ListViewJobs_ColumnCaption[0]", L"Job name"},
        {L"FormMain|ItemShow_Caption", L"&Show"},
        {L"FormMain|ItemSeparator_Caption", L"not a separator any more"},
        {L"FormMain|ItemPreview_Caption", L"With &preview"},
        {L"FormOther|ComboPriority_Items[1]", L"wrong window"},
    };
    // Create comes after the section is filled and before any test calls Translate.
    ASSERT_TRUE(form_.Create(L"Mirrovantica"));
  }

  // Reads the text a tooltip window really holds for a control, so the tests see more than the
  // stored Hint value.
  std::wstring HintOf(const Control& control) {
    wchar_t buffer[256] = {};
    TOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    // With TTF_IDISHWND the tool is identified by the control's window handle in uId.
    tool.uFlags = TTF_IDISHWND;
    tool.hwnd = form_.Handle();
    tool.uId = reinterpret_cast<UINT_PTR>(control.Handle());
    tool.lpszText = buffer;
    // With a null parent, FindWindowExW walks the top-level windows of the tooltip class.
    const HWND tooltip = FindWindowExW(nullptr, nullptr, TOOLTIPS_CLASSW, nullptr);
    for (HWND candidate = tooltip; candidate; candidate = FindWindowExW(nullptr, candidate, TOOLTIPS_CLASSW, nullptr)) {
      // Tooltips of other windows are skipped. The first one owned by the form answers, and "(no
      // tooltip)" is returned if there is none.
      if (GetWindow(candidate, GW_OWNER) != form_.Handle()) continue;
      // wParam carries the buffer size in characters, so the text is cut to fit.
      SendMessageW(candidate, TTM_GETTEXTW, std::size(buffer), reinterpret_cast<LPARAM>(&tool));
      return buffer;
    }
    return L"(no tooltip)";
  }

  MemoryLanguageFiles files_;
  GermanForm form_;
};

TEST_F(Translation, KeysReplaceCaptionsHintsItemsTabsAndColumns) {
  // The 10 applied keys are: LabelTitle caption, TileStart caption and hint, EditFolder hint,
  // Items[0], Items[2], Tabs[1], ColumnCaption[0], ItemShow and ItemPreview. LabelVersion, the
  // EditFolder caption and ItemSeparator are not counted.
  EXPECT_EQ(form_.Translate(files_, L"english"), 10);
  EXPECT_EQ(form_.title.Text(), L"Jobs");
  EXPECT_EQ(form_.start.Text(), L"Start ");
  EXPECT_EQ(form_.start.Hint(), L"Starts the jobs");
  // Checks the tooltip window as well, not only the control's stored hint.
  EXPECT_EQ(HintOf(form_.start), L"Starts the jobs");
  EXPECT_EQ(form_.folder.Hint(), L"The folder");
  EXPECT_EQ(HintOf(form_.folder), L"The folder");
  EXPECT_EQ(form_.priority.ItemText(0), L"Low");
  EXPECT_EQ(form_.priority.ItemText(2), L"High");
  EXPECT_EQ(form_.pages.TabText(1), L"Changed");
  EXPECT_EQ(form_.jobs.ColumnCaption(0), L"Job name");
  EXPECT_EQ(form_.menu.Find(L"ItemShow")->caption, L"&Show");
  EXPECT_EQ(form_.menu.Find(L"ItemPreview")->caption, L"With &preview");
}

TEST_F(Translation, MissingKeysKeepTheBuiltInTexts) {
  form_.Translate(files_, L"english");
  EXPECT_EQ(form_.priority.ItemText(1), L"Normal");  // only another window's section has it
  EXPECT_EQ(form_.pages.TabText(0), L"Neu");
  EXPECT_EQ(form_.jobs.ColumnCaption(1), L"N\u00E4chste Durchf\u00FChrung");
  EXPECT_EQ(form_.menu.Find(L"ItemRun")->caption, L"&Durchf\u00FChren");
  // A key for a separator does not turn it into a normal item.
  EXPECT_EQ(form_.menu.Find(L"ItemSeparator")->caption, kMenuSeparator);
}

TEST_F(Translation, TextsThatTheProgramSetsAreLeftAlone) {
  form_.Translate(files_, L"english");
  EXPECT_EQ(form_.version.Text(), L"1.0");
  EXPECT_EQ(form_.folder.Text(), L"C:\\Daten");
}

TEST_F(Translation, ReplacedItemsKeepTheSelection) {
  form_.Translate(files_, L"english");
  // Replacing the three items in place keeps the count at 3 and the selected index at 2.
  EXPECT_EQ(form_.priority.SelectedIndex(), 2);
  EXPECT_EQ(form_.priority.ItemCount(), 3);
}

TEST_F(Translation, TheMenuShowsTheTranslatedCaptions) {
  form_.Translate(files_, L"english");
  std::vector<MenuItem*> commands;
  // Build creates the Win32 menu from the translated items and collects command items into the
  // vector.
  const UniqueMenu menu = form_.menu.Build(commands);
  ASSERT_EQ(GetMenuItemCount(menu.Get()), 3);
  wchar_t caption[64] = {};
  GetMenuStringW(menu.Get(), 0, caption, static_cast<int>(std::size(caption)), MF_BYPOSITION);
  EXPECT_STREQ(caption, L"&Show");
  EXPECT_EQ(GetMenuState(menu.Get(), 1, MF_BYPOSITION) & MF_SEPARATOR, static_cast<UINT>(MF_SEPARATOR));
  const HMENU submenu = GetSubMenu(menu.Get(), 2);
  ASSERT_NE(submenu, nullptr);
  GetMenuStringW(submenu, 0, caption, static_cast<int>(std::size(caption)), MF_BYPOSITION);
  EXPECT_STREQ(caption, L"With &preview");
  // Two entries are collected, and the second is the submenu's ItemPreview.
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[1]->name, L"ItemPreview");
}

}  // namespace
}  // namespace mv::test
