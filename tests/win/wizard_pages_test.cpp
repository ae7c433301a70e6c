// Pages 1, 2, 3 and 7 of the job wizard in a window: every value a page owns
// goes from Load to Store unchanged, a new job shows the defaults, and the
// rules that tie controls together (long names, the direction explanation,
// the deletion boxes, the name and group typing rules, the hotkey field and
// the refusal of an empty name).

#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "app/jobs/ui/wizard_direction_page.h"
#include "app/jobs/ui/wizard_final_page.h"
#include "app/jobs/ui/wizard_folders_page.h"
#include "app/jobs/ui/wizard_options_page.h"
#include "common/language_files_win.h"
#include "tests/support/every_value_job.h"
#include "tests/support/page_host_form_win.h"
#include "tests/support/scripted_wizard_prompts.h"
#include "tests/support/ui_test_win.h"
#include "tests/support/wine_win.h"

namespace mv::test {
namespace {

// Texts for the pages' messages. Each "Str" value names its message, so a test can tell which
// message a label shows. Ids 249 to 254 get "Str" followed by their number.
LangStrings Strings() {
  LangStrings strings;
  strings.Set(static_cast<int>(Msg::NewJobName), L"Neuer Auftrag");
  strings.Set(static_cast<int>(Msg::CopiesFolder2ToFolder1), L"Str57");
  strings.Set(static_cast<int>(Msg::CopiesFolder1ToFolder2), L"Str58");
  strings.Set(static_cast<int>(Msg::NoDirectionChosen), L"Str59");
  strings.Set(static_cast<int>(Msg::CopiesBothWays), L"Str60");
  for (int n = 249; n <= 254; ++n) strings.Set(n, L"Str" + std::to_wstring(n));
  return strings;
}

// A job whose every value differs from the default, with its folders in the
// form the pages show them (with a trailing backslash).
JobDefinition Varied() {
  JobDefinition j = EveryValueSet();
  j.dir2 += L'\\';
  j.highspeedSync = false;
  return j;
}

// The values each page owns.
auto FolderValues(const JobDefinition& j) { return std::tuple(j.dir1, j.dir2, j.subDirs, j.uncPaths, j.priority); }
// Each tuple lists only the fields one page owns, so a round trip compares just those fields.
auto DirectionValues(const JobDefinition& j) {
  return std::tuple(j.dirDown, j.dirUp, j.critAll, j.critAllDate, j.critAllDateAndSize);
}
auto OptionValues(const JobDefinition& j) {
  return std::tuple(j.delOthers, j.recycle, j.archivBit, j.deleteBit, j.crc32, j.ignoreHidden, j.copyRights,
                    j.folderAttributes);
}
auto FinalValues(const JobDefinition& j) {
  return std::tuple(j.name, j.group, j.preview, j.hotkey, j.hotkeyCombi, j.confirm, j.highspeedSync, j.showReport);
}

// One fixture per page type: the page is hosted, shown and given the shared prompts, strings,
// group list and help counter.
template <class Page>
class WizardPageTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    if (IsSkipped()) return;
    ASSERT_TRUE(host_.Create(L"Host"));
    ASSERT_TRUE(page_.Create(host_.Handle()));
    page_.Show();
    host_.Show();
    PumpMessages();
  }
  // What the page gives back after loading `job`, stored over another job.
  JobDefinition RoundTrip(const JobDefinition& job, const JobDefinition& storedOver = {}) {
    page_.Load(job);
    // Storing over a Varied job shows that Store writes every owned field and does not only add to
    // it.
    JobDefinition stored = storedOver;
    page_.Store(stored);
    return stored;
  }
  // BM_CLICK makes the button act as if clicked, with the same notifications as a user click.
  void Click(const Control& control) { SendMessageW(control.Handle(), BM_CLICK, 0, 0); }
  // Picture controls react to a mouse press and release rather than BM_CLICK. The point (5, 5)
  // lies inside the control.
  void ClickPicture(const Control& control) {
    SendMessageW(control.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageW(control.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  }
  // Types one character where the caret of `edit` stands.
  static void Type(HWND edit, wchar_t c) { SendMessageW(edit, WM_CHAR, c, 1); }

  ScriptedWizardPrompts prompts_;
  LangStrings strings_ = Strings();
  std::vector<std::wstring> groups_;
  int helpOpened_ = 0;
  // groups_ is read on each call, so a test can set it before Load.
  WizardContext context_{prompts_, strings_, {}, {}, [this] { return groups_; }, [this] { ++helpOpened_; }};
  PageHostForm host_{kWizardPageSize, {400, 300}};
  Page page_{context_};
};

using FoldersPageTest = WizardPageTest<WizardFoldersPage>;
using DirectionPageTest = WizardPageTest<WizardDirectionPage>;
using OptionsPageTest = WizardPageTest<WizardOptionsPage>;
using FinalPageTest = WizardPageTest<WizardFinalPage>;

TEST_F(FoldersPageTest, ValuesRoundTripAndANewJobShowsTheDefaults) {
  EXPECT_EQ(FolderValues(RoundTrip(Varied())), FolderValues(Varied()));
  // Each of the three priorities comes back as loaded.
  for (int priority : {0, 1, 2}) {
    JobDefinition job;
    job.priority = priority;
    EXPECT_EQ(RoundTrip(job).priority, priority);
  }
  // Defaults stored over Varied give the default values, with the custom profile selected.
  EXPECT_EQ(FolderValues(RoundTrip(JobDefinition{}, Varied())), FolderValues(JobDefinition{}));
  EXPECT_TRUE(page_.radioCustom.IsChecked());
  // A stored folder without its trailing backslash gets one.
  JobDefinition bare;
  // The loaded folder has no trailing backslash, and the stored one gains it.
  bare.dir1 = L"E:\\Bilder";
  EXPECT_EQ(RoundTrip(bare).dir1, L"E:\\Bilder\\");
  // The three profiles and their explanations come from the message texts.
  EXPECT_EQ(page_.radioSpeed.Text(), L"Str249");
  EXPECT_EQ(page_.labelSpeedInfo.Text(), L"Str250");
  EXPECT_EQ(page_.radioReliability.Text(), L"Str253");
  EXPECT_EQ(page_.labelReliabilityInfo.Text(), L"Str254");
}

TEST_F(FoldersPageTest, LongNamesConvertBothFoldersOnTickingLeavingAndBrowsing) {
  JobDefinition job;
  job.dir1 = L"C:\\Daten\\";
  job.dir2 = L"\\\\srv\\freigabe\\Ziel\\";
  page_.Load(job);
  Click(page_.checkLongNames);
  EXPECT_EQ(page_.editFolder1.Text(), L"\\\\?\\C:\\Daten\\");
  EXPECT_EQ(page_.editFolder2.Text(), L"\\\\?\\UNC\\srv\\freigabe\\Ziel\\");

  // Leaving a field converts what was typed into it.
  SetFocus(page_.editFolder1.Handle());
  // Moving the focus away from folder 1 converts what was typed into it.
  page_.editFolder1.SetText(L"D:\\Neu\\");
  SetFocus(page_.editFolder2.Handle());
  EXPECT_EQ(page_.editFolder1.Text(), L"\\\\?\\D:\\Neu\\");

  // The browse button starts at the field's text and puts the chosen folder in.
  prompts_.folderAnswers.push_back(L"E:\\Wahl");
  // The browse dialog starts at the field's converted text. The answer E:\Wahl gets both the
  // prefix and a trailing backslash.
  page_.buttonBrowse2.Click();
  ASSERT_EQ(prompts_.folderCalls.size(), 1u);
  EXPECT_EQ(prompts_.folderCalls[0].start, L"\\\\?\\UNC\\srv\\freigabe\\Ziel\\");
  EXPECT_EQ(page_.editFolder2.Text(), L"\\\\?\\E:\\Wahl\\");

  // Without long names a chosen folder keeps its plain form; a cancelled dialog changes nothing.
  Click(page_.checkLongNames);
  // Long names are now off, so the chosen folder keeps its plain form.
  prompts_.folderAnswers.push_back(L"F:\\Plain\\");
  page_.buttonBrowse1.Click();
  EXPECT_EQ(page_.editFolder1.Text(), L"F:\\Plain\\");
  // No answer is left, which counts as a cancel. The field keeps its text, and three dialogs were
  // shown in all.
  page_.buttonBrowse1.Click();
  EXPECT_EQ(page_.editFolder1.Text(), L"F:\\Plain\\");
  EXPECT_EQ(prompts_.folderCalls.size(), 3u);
}

TEST_F(FoldersPageTest, TheNetworkDriveQuestionOpensTheHelp) {
  // A click on the picture calls openNetworkDriveHelp once.
  ClickPicture(page_.labelNetworkDrive);
  EXPECT_EQ(helpOpened_, 1);
}

TEST_F(DirectionPageTest, ValuesRoundTripAndANewJobShowsTheDefaults) {
  EXPECT_EQ(DirectionValues(RoundTrip(Varied())), DirectionValues(Varied()));
  // The three sub-options of "all files".
  for (auto [date, dateAndSize] : {std::pair(true, false), std::pair(false, true), std::pair(false, false)}) {
    // Only one of the two sub-options is set at a time, or neither.
    JobDefinition job;
    job.critAllDate = date;
    job.critAllDateAndSize = dateAndSize;
    EXPECT_EQ(DirectionValues(RoundTrip(job)), DirectionValues(job));
  }
  EXPECT_EQ(DirectionValues(RoundTrip(JobDefinition{}, Varied())), DirectionValues(JobDefinition{}));
  // A new job shows all files and skip-same-time selected.
  EXPECT_TRUE(page_.radioAll.IsChecked());
  EXPECT_TRUE(page_.radioSkipSameTime.IsChecked());
}

TEST_F(DirectionPageTest, TheExplanationFollowsTheDirectionsAndArrowsToggleTheirBoxes) {
  int changes = 0;
  page_.onCriteriaChanged = [&] { ++changes; };
  page_.Load(JobDefinition{});
  // Worked: no direction shows Str59. Down alone shows Str58, both ways Str60, and up alone Str57.
  EXPECT_EQ(page_.labelExplanation.Text(), L"Str59");
  Click(page_.checkDown);
  EXPECT_EQ(page_.labelExplanation.Text(), L"Str58");
  EXPECT_TRUE(page_.arrowDown.IsLit());
  // The arrow pictures toggle their checkboxes, and the lit state follows the box.
  ClickPicture(page_.arrowUp);
  EXPECT_TRUE(page_.checkUp.IsChecked());
  EXPECT_EQ(page_.labelExplanation.Text(), L"Str60");
  ClickPicture(page_.arrowDown);
  EXPECT_FALSE(page_.checkDown.IsChecked());
  EXPECT_FALSE(page_.arrowDown.IsLit());
  EXPECT_EQ(page_.labelExplanation.Text(), L"Str57");
  Click(page_.radioNewer);
  EXPECT_FALSE(page_.radioAll.IsChecked());
  // The change callback ran four times over these steps.
  EXPECT_EQ(changes, 4);

  // A loaded job shows its explanation at once.
  JobDefinition job;
  job.dirDown = job.dirUp = true;
  // Load updates the explanation at once, with no click.
  page_.Load(job);
  EXPECT_EQ(page_.labelExplanation.Text(), L"Str60");
}

TEST_F(DirectionPageTest, EnteringShowsTheFoldersShortenedToTheirLabels) {
  JobDefinition job;
  job.dir1 = L"C:\\Kurz\\";
  job.dir2 = L"\\\\server\\projekte\\Kunden\\Stadtwerke Nord\\Angebote und Ausschreibungen 2026\\Abgabe\\Endfassung\\";
  page_.OnEnter(job);
  // A short folder is shown unchanged.
  EXPECT_EQ(page_.labelFolder1Path.Text(), job.dir1);
  const std::wstring shown = page_.labelFolder2Path.Text();
  EXPECT_NE(shown, job.dir2);
  EXPECT_NE(shown.find(L"..."), std::wstring::npos);
  // It fits the label less 10 pixels.
  const HWND label = page_.labelFolder2Path.Handle();
  RECT client{};
  GetClientRect(label, &client);
  const HDC dc = GetDC(label);
  // Measures with the label's own font, so the width matches the drawn text.
  const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
  SIZE extent{};
  GetTextExtentPoint32W(dc, shown.c_str(), static_cast<int>(shown.size()), &extent);
  SelectObject(dc, old);
  ReleaseDC(label, dc);
  // The shortened text, with "...", fits the label's client width less 10 pixels.
  EXPECT_LE(extent.cx, client.right - 10);
}

TEST_F(OptionsPageTest, ValuesRoundTripAndANewJobShowsTheDefaults) {
  EXPECT_EQ(OptionValues(RoundTrip(Varied())), OptionValues(Varied()));
  EXPECT_EQ(OptionValues(RoundTrip(JobDefinition{}, Varied())), OptionValues(JobDefinition{}));
  EXPECT_TRUE(page_.checkDelete.IsEnabled());
  // Deletion can be ticked on a new job, but the recycle box stays disabled while deletion is off.
  EXPECT_FALSE(page_.checkRecycle.IsEnabled());
}

TEST_F(OptionsPageTest, TheDeletionBoxesFollowDirectionsCriterionAndEachOther) {
  struct Case {
    bool down, up, all;
    bool deleteEnabled, deleteTicked, recycleEnabled, recycleTicked;
  };
  // Worked: only both ways without "all files" disables and unticks both boxes. Each other
  // combination keeps both enabled and ticked.
  const Case cases[] = {
      {true, true, false, false, false, false, false}, {true, true, true, true, true, true, true},
      {true, false, false, true, true, true, true},    {false, true, false, true, true, true, true},
      {false, false, false, true, true, true, true},
  };
  for (const Case& c : cases) {
    JobDefinition job;
    job.delOthers = job.recycle = true;
    // Load ticks both boxes. OnEnter then applies the rule using the directions from the earlier
    // pages.
    page_.Load(job);
    job.dirDown = c.down;
    job.dirUp = c.up;
    job.critAll = c.all;
    page_.OnEnter(job);
    EXPECT_EQ(page_.checkDelete.IsEnabled(), c.deleteEnabled) << c.down << c.up << c.all;
    EXPECT_EQ(page_.checkDelete.IsChecked(), c.deleteTicked) << c.down << c.up << c.all;
    EXPECT_EQ(page_.checkRecycle.IsEnabled(), c.recycleEnabled) << c.down << c.up << c.all;
    EXPECT_EQ(page_.checkRecycle.IsChecked(), c.recycleTicked) << c.down << c.up << c.all;
  }

  // The wizard applies the rule again when page 2 changes: from two-way
  // newer files only back to one way.
  JobDefinition twoWayNewer;
  twoWayNewer.dirDown = twoWayNewer.dirUp = true;
  twoWayNewer.critAll = false;
  twoWayNewer.delOthers = true;
  page_.Load(twoWayNewer);
  page_.ApplyDeletionRule(twoWayNewer);
  EXPECT_FALSE(page_.checkDelete.IsEnabled());
  JobDefinition oneWay;
  oneWay.dirDown = true;
  // Going back to one way enables deletion again. The tick removed while it was disabled stays
  // off, so the recycle box stays disabled.
  page_.ApplyDeletionRule(oneWay);
  EXPECT_TRUE(page_.checkDelete.IsEnabled());
  EXPECT_FALSE(page_.checkDelete.IsChecked());
  EXPECT_FALSE(page_.checkRecycle.IsEnabled());

  // Ticking deletion offers the recycle bin; unticking it takes the recycle tick away.
  Click(page_.checkDelete);
  EXPECT_TRUE(page_.checkRecycle.IsEnabled());
  Click(page_.checkRecycle);
  EXPECT_TRUE(page_.checkRecycle.IsChecked());
  // Unticking deletion removes the recycle tick too, and both false values are stored.
  Click(page_.checkDelete);
  EXPECT_FALSE(page_.checkRecycle.IsChecked());
  EXPECT_FALSE(page_.checkRecycle.IsEnabled());
  JobDefinition stored;
  page_.Store(stored);
  EXPECT_FALSE(stored.delOthers);
  EXPECT_FALSE(stored.recycle);
}

TEST_F(FinalPageTest, ValuesRoundTripAndANewJobShowsTheDefaults) {
  groups_ = {L"Arbeit", L"Privat"};
  EXPECT_EQ(FinalValues(RoundTrip(Varied())), FinalValues(Varied()));
  for (ReportDisplay display :
       {ReportDisplay::Always, ReportDisplay::OnWarnings, ReportDisplay::OnCancel, ReportDisplay::Never}) {
    JobDefinition job;
    job.showReport = display;
    EXPECT_EQ(RoundTrip(job).showReport, display);
  }
  // The hotkey combination texts come back unchanged, modifiers and key names included.
  for (const wchar_t* combination : {L"Alt+A", L"Umsch+Strg+Bild auf", L"Strg+Num 5", L"F12"}) {
    JobDefinition job;
    job.hotkeyCombi = combination;
    EXPECT_EQ(RoundTrip(job).hotkeyCombi, combination);
  }
  // A new job is named with the message for a new job; the rest are the defaults.
  JobDefinition defaults;
  // A new job is named with the NewJobName text and keeps every other default, with the hotkey
  // field disabled.
  defaults.name = L"Neuer Auftrag";
  EXPECT_EQ(FinalValues(RoundTrip(JobDefinition{}, Varied())), FinalValues(defaults));
  EXPECT_FALSE(page_.fieldHotkey.IsEnabled());
}

TEST_F(FinalPageTest, TheHotkeyFieldHoldsTheStoredCombination) {
  JobDefinition job;
  job.hotkey = true;
  job.hotkeyCombi = L"Umsch+Strg+Bild auf";
  page_.Load(job);
  // Low byte: the virtual key, VK_PRIOR. High byte: shift, control and the extended-key flag.
  EXPECT_EQ(page_.fieldHotkey.Value(), MAKEWORD(VK_PRIOR, HOTKEYF_SHIFT | HOTKEYF_CONTROL | HOTKEYF_EXT));
  EXPECT_TRUE(page_.fieldHotkey.IsEnabled());
  Click(page_.checkHotkey);
  EXPECT_FALSE(page_.fieldHotkey.IsEnabled());
  // A combination the user pressed.
  page_.fieldHotkey.SetValue(MAKEWORD('K', HOTKEYF_ALT));
  JobDefinition stored;
  page_.Store(stored);
  EXPECT_EQ(stored.hotkeyCombi, L"Alt+K");
  EXPECT_FALSE(stored.hotkey);
}

TEST_F(FinalPageTest, ATypedForbiddenCharacterLeavesTheNameWithABeep) {
  std::vector<std::wstring> names;
  page_.onNameChanged = [&](const std::wstring& name) { names.push_back(name); };
  page_.editName.SetText(L"ab");
  // Puts the caret between "a" and "b".
  SendMessageW(page_.editName.Handle(), EM_SETSEL, 1, 1);
  // The colon is refused with one beep. The text stays and the caret stays at 1.
  Type(page_.editName.Handle(), L':');
  EXPECT_EQ(page_.editName.Text(), L"ab");
  EXPECT_EQ(prompts_.beeps, 1);
  DWORD start = 0, end = 0;
  SendMessageW(page_.editName.Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 1u);
  EXPECT_EQ(end, 1u);
  Type(page_.editName.Handle(), L'x');
  EXPECT_EQ(page_.editName.Text(), L"axb");
  EXPECT_EQ(prompts_.beeps, 1);
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.back(), L"axb");
  // onNameChanged never saw "a:b", so the character is refused before the text changes.
  EXPECT_EQ(std::count(names.begin(), names.end(), L"a:b"), 0);

  // A stored name is shown as it is, even one made outside the program.
  JobDefinition job;
  // Load bypasses the typing rule: a stored name with "<" is shown and reported, with no beep.
  job.name = L"Alt<Neu";
  page_.Load(job);
  EXPECT_EQ(page_.editName.Text(), L"Alt<Neu");
  EXPECT_EQ(names.back(), L"Alt<Neu");
  EXPECT_EQ(prompts_.beeps, 1);
}

TEST_F(FinalPageTest, TheGroupFieldKeepsAngleBracketsAndRemovesStars) {
  groups_ = {L"Arbeit", L"Privat", L"Arbeit"};
  page_.Load(Varied());
  // The duplicate "Arbeit" is listed once, so the combo has two items.
  EXPECT_EQ(page_.comboGroup.ItemCount(), 2);
  COMBOBOXINFO info{};
  info.cbSize = sizeof(info);
  ASSERT_TRUE(GetComboBoxInfo(page_.comboGroup.Handle(), &info));
  page_.comboGroup.SetText(L"");
  // Characters are typed into the combo's edit child, taken from COMBOBOXINFO.
  Type(info.hwndItem, L'<');
  Type(info.hwndItem, L'A');
  EXPECT_EQ(page_.comboGroup.Text(), L"<A");
  EXPECT_EQ(prompts_.beeps, 0);
  // A star is refused with a beep, but angle brackets are kept.
  Type(info.hwndItem, L'*');
  EXPECT_EQ(page_.comboGroup.Text(), L"<A");
  EXPECT_EQ(prompts_.beeps, 1);
}

TEST_F(FinalPageTest, AnEmptyNameIsRefusedWithARedCaptionUntilANameIsTyped) {
  page_.Load(Varied());
  // A job with a name passes the check.
  EXPECT_TRUE(page_.CheckBeforeSave());
  page_.editName.SetText(L"");
  // An empty name fails, turns the caption red and moves the focus to the name field.
  EXPECT_FALSE(page_.CheckBeforeSave());
  EXPECT_TRUE(page_.IsNameCaptionRed());
  EXPECT_EQ(GetFocus(), page_.editName.Handle());
  // The caption is drawn red.
  const HDC dc = GetDC(page_.labelName.Handle());
  // Asks the page for the label's colors, as the system does before drawing it. The page sets the
  // red text color on the given DC.
  SendMessageW(page_.Handle(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
               reinterpret_cast<LPARAM>(page_.labelName.Handle()));
  EXPECT_EQ(GetTextColor(dc), RGB(0xE0, 0x00, 0x00));
  ReleaseDC(page_.labelName.Handle(), dc);

  // Typing any character clears the red caption, and the check passes again.
  Type(page_.editName.Handle(), L'N');
  EXPECT_FALSE(page_.IsNameCaptionRed());
  EXPECT_TRUE(page_.CheckBeforeSave());
}

// A fixture with no page of its own: the test creates all four pages itself.
class WizardPagesLanguage : public UiTest {};

TEST_F(WizardPagesLanguage, TheShippedFilesNameEveryCaptionOfThePages) {
  ScriptedWizardPrompts prompts;
  const LangStrings strings = Strings();
  WizardContext context{prompts, strings, {}, {}, {}, {}};
  PageHostForm host(kWizardPageSize, {400, 300});
  ASSERT_TRUE(host.Create(L"Host"));
  WizardFoldersPage folders(context);
  WizardDirectionPage direction(context);
  WizardOptionsPage options(context);
  WizardFinalPage final(context);
  ProfileLanguageFiles files(ProgramDir());
  // Each page is paired with the number of captions its Translate reports. Both languages must
  // give the same count.
  const std::pair<WizardPage*, int> pages[] = {{&folders, 8}, {&direction, 7}, {&options, 8}, {&final, 12}};
  for (const auto& [page, captions] : pages) {
    ASSERT_TRUE(page->Create(host.Handle()));
    for (const wchar_t* language : {L"english", L"deutsch"}) {
      EXPECT_EQ(page->Translate(files, language), captions) << language;
    }
  }
  // The German file gives the built-in texts back.
  EXPECT_EQ(final.radioReportOnWarnings.Text(), L"Bei Warnungen && Abbr\u00FCchen anzeigen");
  EXPECT_EQ(folders.checkLongNames.Text(), L"Lange Dateinamen unterst\u00FCtzen");
  // Translating again to English replaces the German texts.
  options.Translate(files, L"english");
  EXPECT_EQ(options.checkDelete.Text(), L"Delete surplus files/folders");
}

}  // namespace
}  // namespace mv::test
