// The wizard's filter page in a window: loading and storing its values, the
// add menu's seven commands, removing and editing entries in place, and the
// filter dialog.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <tuple>
#include <vector>

#include "app/jobs/ui/wizard_filters_page.h"
#include "common/language_files_win.h"
#include "common/messages.h"
#include "tests/support/page_host_form_win.h"
#include "tests/support/scripted_wizard_prompts.h"
#include "tests/support/ui_test_win.h"
#include "tests/support/wine_win.h"

namespace mv::test {
namespace {

using Rows = std::vector<std::wstring>;

// Reads column 0 of each row, top to bottom, so a list's contents can be compared as a plain
// vector with the expected filters.
Rows RowsOf(const ListView& list) {
  Rows rows;
  for (int i = 0; i < list.ItemCount(); ++i) rows.push_back(list.ItemText(i, 0));
  return rows;
}

// Hosts one WizardFiltersPage in a PageHostForm window, sharing scripted prompts and language
// strings with it through the WizardContext. SetUp sets the four warning texts that the file and
// folder commands join. It then enters the page with dir1 on a local drive and dir2 on a UNC
// share, so both kinds of job folder can be tested.
class WizardFiltersPageTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // When the base fixture has marked the test skipped, no window is created.
    if (IsSkipped()) return;
    // The texts are keyed by their Msg ids. The warnings checked later are two of these texts
    // joined by CRLF.
    strings_.Set(static_cast<int>(Msg::FileOutsideJobFolders), L"Datei au\u00DFerhalb");
    strings_.Set(static_cast<int>(Msg::ChooseFileInsideJobFolders), L"Datei innerhalb w\u00E4hlen");
    strings_.Set(static_cast<int>(Msg::FolderOutsideJobFolders), L"Ordner au\u00DFerhalb");
    strings_.Set(static_cast<int>(Msg::ChooseFolderInsideJobFolders), L"Ordner innerhalb w\u00E4hlen");
    ASSERT_TRUE(host_.Create(L"Host"));
    ASSERT_TRUE(page_.Create(host_.Handle()));
    page_.Show();
    host_.Show();
    JobDefinition current;
    current.dir1 = L"C:\\Daten\\";
    current.dir2 = L"\\\\nas\\sicherung\\";
    // OnEnter passes in the folders chosen on the earlier pages. The file and folder commands make
    // their relative filters against these folders.
    page_.OnEnter(current);
    // Lets the new windows handle their creation and show messages before a test drives their
    // controls.
    PumpMessages();
  }

  // The target's include list holds a marker first. If Store did not write includeFilters,
  // "untouched" would show up in place of the page's rows.
  JobDefinition Stored() const {
    JobDefinition job;
    job.includeFilters = {L"untouched"};
    page_.Store(job);
    return job;
  }
  // Calls the menu item's onClick directly, as a click on that item would, without opening the
  // menu.
  void Command(const wchar_t* name) { page_.FilterMenu().Find(name)->onClick(); }
  // Sets only the two filter lists. Every other job value stays at its default.
  void LoadFilters(Rows include, Rows exclude) {
    JobDefinition job;
    job.includeFilters = std::move(include);
    job.excludeFilters = std::move(exclude);
    page_.Load(job);
  }
  // Edits the row in place as the user does: opens the editor, types, and
  // ends with Enter (or another key).
  void EditInPlace(EditableListView& list, int item, const std::wstring& text, WPARAM endKey = VK_RETURN) {
    // A list view must have the focus before a label edit can start, so focus is set before
    // EditItem.
    SetFocus(list.Handle());
    list.EditItem(item);
    // LVM_GETEDITCONTROL returns the edit child the list created for the label. Null means no
    // editor opened, which stops the helper.
    const auto edit = reinterpret_cast<HWND>(SendMessageW(list.Handle(), LVM_GETEDITCONTROL, 0, 0));
    ASSERT_NE(edit, nullptr);
    SetWindowTextW(edit, text.c_str());
    // The end key goes straight to the editor. The list view commits the text on Enter and cancels
    // on Escape, and the page then handles the result.
    SendMessageW(edit, WM_KEYDOWN, endKey, 0);
    PumpMessages();
    // The editor must be gone after the key, or the next steps of the test would act on a list
    // that is still in edit mode.
    ASSERT_FALSE(list.IsEditing());
  }

  // Members are built in declaration order. prompts_ and strings_ come before context_, which
  // refers to them, and context_ comes before page_.
  ScriptedWizardPrompts prompts_;
  LangStrings strings_;
  WizardContext context_{prompts_, strings_, {}, {}, {}, {}};
  PageHostForm host_{kWizardPageSize, {400, 300}};
  WizardFiltersPage page_{context_};
};

// Three checks: a fresh page stores the defaults, a loaded job comes back through Store, and the
// age is clamped.
TEST_F(WizardFiltersPageTest, ANewPageHoldsTheDefaultsAndStoresWhatWasLoaded) {
  const JobDefinition defaults;
  // On a fresh page the "untouched" marker must be replaced by the default include filters.
  JobDefinition fresh = Stored();
  EXPECT_EQ(fresh.includeFilters, defaults.includeFilters);
  EXPECT_EQ(fresh.excludeFilters, defaults.excludeFilters);
  EXPECT_EQ(fresh.filterOld, defaults.filterOld);
  EXPECT_EQ(fresh.filterValue, defaults.filterValue);

  JobDefinition job;
  job.includeFilters = {L"*.txt", L"\\Behalten\\"};
  job.excludeFilters = {L"*.tmp", L"\\$Recycle.Bin\\*"};
  job.filterOld = true;
  job.filterValue = 365;
  // dir1 is not one of the page's values, so the stored job keeps its own default dir1.
  job.dir1 = L"E:\\not the page's";
  page_.Load(job);
  EXPECT_EQ(RowsOf(page_.listInclude), job.includeFilters);
  EXPECT_EQ(RowsOf(page_.listExclude), job.excludeFilters);
  EXPECT_TRUE(page_.checkFilterOld.IsChecked());
  JobDefinition stored = Stored();
  EXPECT_EQ(stored.includeFilters, job.includeFilters);
  EXPECT_EQ(stored.excludeFilters, job.excludeFilters);
  EXPECT_TRUE(stored.filterOld);
  EXPECT_EQ(stored.filterValue, 365);
  EXPECT_EQ(stored.dir1, defaults.dir1);

  // The age keeps to 1..10000, as loaded or as typed.
  struct Age {
    // Each case holds the loaded value, an optional text typed into the days field after loading
    // (nullptr means nothing is typed), and the stored value expected.
    int loaded;
    const wchar_t* typed;
    int stored;
  };
  // Worked cases: loading 0 stores 1, loading 20000 stores 10000, an emptied field stores 1,
  // typing "99999" stores 10000, and typing "42" stores 42.
  for (const Age& age : {Age{0, nullptr, 1}, Age{20000, nullptr, 10000}, Age{14, L"", 1}, Age{14, L"99999", 10000},
                         Age{14, L"42", 42}}) {
    job.filterValue = age.loaded;
    page_.Load(job);
    // The text goes into the spin's edit control, so Store has to read the field's text and not
    // only the loaded value.
    if (age.typed) SetWindowTextW(page_.spinFilterValue.EditHandle(), age.typed);
    EXPECT_EQ(Stored().filterValue, age.stored) << age.loaded;
  }
}

// Up and down keys step 14 to 15 and 13. At the bounds, 10000 stays on up and 1 stays on down.
TEST_F(WizardFiltersPageTest, TheArrowKeysStepTheDaysWithinTheirRange) {
  JobDefinition job;
  const HWND days = page_.spinFilterValue.EditHandle();
  for (const auto& [loaded, key, stored] : {std::tuple{14, VK_UP, 15}, std::tuple{14, VK_DOWN, 13},
                                            std::tuple{10000, VK_UP, 10000}, std::tuple{1, VK_DOWN, 1}}) {
    job.filterValue = loaded;
    page_.Load(job);
    // A key down and a key up are sent straight to the days field, as one press.
    SendMessageW(days, WM_KEYDOWN, key, 0);
    SendMessageW(days, WM_KEYUP, key, 0);
    EXPECT_EQ(Stored().filterValue, stored) << loaded;
  }
}

TEST_F(WizardFiltersPageTest, RemovingTheOnlyIncludeEntryLeavesAllFiles) {
  LoadFilters({L"*.txt"}, {L"*.tmp", L"*.bak"});
  // Removing the single include row does not leave the list empty: "*.*" takes its place.
  page_.listInclude.Select(0);
  page_.buttonRemoveInclude.Click();
  EXPECT_EQ(RowsOf(page_.listInclude), Rows{L"*.*"});
  EXPECT_EQ(Stored().includeFilters, Rows{L"*.*"});

  // Tab 1 is the exclude list, with its own remove button.
  page_.ShowFilterTab(1);
  page_.listExclude.Select(0);
  // The second Select adds to the selection rather than replacing it, so both rows are removed and
  // the list ends up empty.
  page_.listExclude.Select(1);
  page_.buttonRemoveExclude.Click();
  EXPECT_EQ(RowsOf(page_.listExclude), Rows{});
  EXPECT_EQ(Stored().excludeFilters, Rows{});
}

TEST_F(WizardFiltersPageTest, TheDeleteKeyRemovesTheSelectedEntriesButNotWhileEditing) {
  LoadFilters({L"*.*"}, {L"a", L"b", L"c"});
  page_.ShowFilterTab(1);
  const HWND list = page_.listExclude.Handle();
  SetFocus(list);
  page_.listExclude.Select(1);
  // Delete goes to the list window itself. Only the selected row "b" is removed.
  SendMessageW(list, WM_KEYDOWN, VK_DELETE, 0);
  EXPECT_EQ(RowsOf(page_.listExclude), (Rows{L"a", L"c"}));

  page_.listExclude.Select(0);
  page_.listExclude.EditItem(0);
  ASSERT_TRUE(page_.listExclude.IsEditing());
  // While the label editor is open, the list ignores Delete and the rows stay as they were.
  SendMessageW(list, WM_KEYDOWN, VK_DELETE, 0);
  EXPECT_EQ(RowsOf(page_.listExclude), (Rows{L"a", L"c"}));
  // Ends the edit without committing, so the stored list is still a and c.
  SendMessageW(list, LVM_CANCELEDITLABEL, 0, 0);
  EXPECT_EQ(Stored().excludeFilters, (Rows{L"a", L"c"}));
}

TEST_F(WizardFiltersPageTest, EntriesEditedInPlaceChangeOrGoAway) {
  LoadFilters({L"*.txt", L"*.doc"}, {L"*.tmp", L"*.bak"});
  // Enter with text replaces the entry: "*.doc" becomes "*.pdf".
  EditInPlace(page_.listInclude, 1, L"*.pdf");
  EXPECT_EQ(RowsOf(page_.listInclude), (Rows{L"*.txt", L"*.pdf"}));
  // Escape keeps the entry, even when the field was emptied.
  EditInPlace(page_.listInclude, 0, L"", VK_ESCAPE);
  // Escape leaves both rows as they were, even after the first field was emptied.
  EditInPlace(page_.listInclude, 1, L"*.odt", VK_ESCAPE);
  EXPECT_EQ(RowsOf(page_.listInclude), (Rows{L"*.txt", L"*.pdf"}));
  // Enter on an empty field removes the row. Worked: {*.txt, *.pdf} becomes {*.pdf}, and removing
  // that last row gives {*.*}.
  EditInPlace(page_.listInclude, 0, L"");
  EXPECT_EQ(RowsOf(page_.listInclude), Rows{L"*.pdf"});
  EditInPlace(page_.listInclude, 0, L"");
  EXPECT_EQ(RowsOf(page_.listInclude), Rows{L"*.*"});

  page_.ShowFilterTab(1);
  // On the exclude list an emptied row is simply removed, with nothing put in its place.
  EditInPlace(page_.listExclude, 0, L"");
  EXPECT_EQ(RowsOf(page_.listExclude), Rows{L"*.bak"});
  const JobDefinition stored = Stored();
  EXPECT_EQ(stored.includeFilters, Rows{L"*.*"});
  EXPECT_EQ(stored.excludeFilters, Rows{L"*.bak"});
}

TEST_F(WizardFiltersPageTest, AFileFilterComesFromInsideAJobFolderOnce) {
  page_.ShowFilterTab(1);
  // Worked answers: the first becomes \Briefe\a.txt relative to dir1. The identical second is
  // dropped. The third matches dir1 whatever its case and is kept, because its text differs from
  // the listed one. The fourth is made relative to dir2 as \b.doc.
  prompts_.fileAnswers = {L"C:\\Daten\\Briefe\\a.txt", L"C:\\Daten\\Briefe\\a.txt", L"c:\\daten\\briefe\\A.TXT",
                          L"\\\\nas\\sicherung\\b.doc"};
  for (int i = 0; i < 4; ++i) Command(L"Wiz4MenuFileFilter");
  EXPECT_EQ(RowsOf(page_.listExclude), (Rows{L"\\Briefe\\a.txt", L"\\briefe\\A.TXT", L"\\b.doc"}));
  ASSERT_EQ(prompts_.fileCalls.size(), 4u);
  EXPECT_EQ(prompts_.fileCalls[0].title, L"Dateifilter generieren");
  // The file dialog starts at dir1.
  EXPECT_EQ(prompts_.fileCalls[0].start, L"C:\\Daten\\");
  EXPECT_TRUE(prompts_.warnings.empty());

  // Outside both folders: refused with the file's warning. Cancelled: nothing.
  prompts_.fileAnswers = {L"E:\\Fremd\\c.txt"};
  // The first call gets the answer outside both folders. The second has no answer left and is
  // taken as a cancel, which adds nothing and warns nothing.
  Command(L"Wiz4MenuFileFilter");
  Command(L"Wiz4MenuFileFilter");
  EXPECT_EQ(prompts_.warnings, Rows{L"Datei au\u00DFerhalb\r\nDatei innerhalb w\u00E4hlen"});
  EXPECT_EQ(Stored().excludeFilters, (Rows{L"\\Briefe\\a.txt", L"\\briefe\\A.TXT", L"\\b.doc"}));
  // The include list stays at its default, because the commands go to the exclude tab that is
  // shown.
  EXPECT_EQ(Stored().includeFilters, Rows{L"*.*"});
}

TEST_F(WizardFiltersPageTest, AFolderFilterCoversTheFolderAndStartsAtFolder1) {
  JobDefinition current;
  // dir1 carries the long-name prefix, but plain answers under C:\Daten are still matched to it.
  current.dir1 = L"\\\\?\\C:\\Daten\\";
  current.dir2 = L"D:\\Ziel\\";
  page_.OnEnter(current);
  page_.ShowFilterTab(1);
  // Worked answers: C:\Daten\Alt becomes \Alt\* under dir1, and the dir2 subfolder becomes
  // \Archiv\2025\*. The repeat is dropped, and E:\Alt is refused with the folder warning.
  prompts_.folderAnswers = {L"C:\\Daten\\Alt", L"D:\\Ziel\\Archiv\\2025\\", L"C:\\Daten\\Alt", L"E:\\Alt"};
  for (int i = 0; i < 4; ++i) Command(L"Wiz4MenuFolderFilter");
  EXPECT_EQ(RowsOf(page_.listExclude), (Rows{L"\\Alt\\*", L"\\Archiv\\2025\\*"}));
  ASSERT_EQ(prompts_.folderCalls.size(), 4u);
  EXPECT_EQ(prompts_.folderCalls[0].title, L"W\u00E4hlen Sie hier den Ordner aus, der gefiltert werden soll.");
  // The folder dialog starts at dir1 exactly as entered, with its prefix.
  EXPECT_EQ(prompts_.folderCalls[0].start, L"\\\\?\\C:\\Daten\\");
  EXPECT_EQ(prompts_.warnings, Rows{L"Ordner au\u00DFerhalb\r\nOrdner innerhalb w\u00E4hlen"});
}

TEST_F(WizardFiltersPageTest, FixedMasksAreAddedOnceWhateverTheirCase) {
  // The list already holds \PAGEFILE.SYS in upper case. The virtual-memory command treats it as
  // present and appends only the other two names, and a second press adds nothing.
  LoadFilters({L"*.*"}, {L"\\PAGEFILE.SYS"});
  page_.ShowFilterTab(1);
  Command(L"Wiz4MenuVirtualMemory");
  Command(L"Wiz4MenuVirtualMemory");
  Command(L"Wiz4MenuRecycleBin");
  // The recycle bin mask is added once, however often its command runs.
  Command(L"Wiz4MenuRecycleBin");
  EXPECT_EQ(RowsOf(page_.listExclude),
            (Rows{L"\\PAGEFILE.SYS", L"\\hiberfil.sys", L"\\swapfile.sys", L"\\$Recycle.Bin\\*"}));
}

TEST_F(WizardFiltersPageTest, TempFoldersAreAddedOnlyWhenTheyExist) {
  // Replaces the lookups of the temp folders. The Windows one returns empty here, so its command
  // adds nothing.
  page_.SetTempFolderSources({.user = [] { return std::wstring(L"C:\\Users\\Anna\\AppData\\Local\\Temp\\"); },
                              .windows = [] { return std::wstring(); }});
  page_.ShowFilterTab(1);
  Command(L"Wiz4MenuUserTemp");
  Command(L"Wiz4MenuWindowsTemp");
  // The user folder now differs only in case, so it is not added again. The Windows folder now
  // exists and is added with "*" after its backslash.
  page_.SetTempFolderSources({.user = [] { return std::wstring(L"c:\\users\\anna\\appdata\\local\\temp\\"); },
                              .windows = [] { return std::wstring(L"C:\\Windows\\Temp\\"); }});
  Command(L"Wiz4MenuUserTemp");
  Command(L"Wiz4MenuWindowsTemp");
  EXPECT_EQ(RowsOf(page_.listExclude),
            (Rows{L"C:\\Users\\Anna\\AppData\\Local\\Temp\\*", L"C:\\Windows\\Temp\\*"}));
}

TEST_F(WizardFiltersPageTest, TheSystemsTempFoldersAreExistingFolders) {
  // The page is created but never shown, loaded or entered. The temp command still works, using
  // the system lookups.
  WizardFiltersPage page(context_);
  ASSERT_TRUE(page.Create(host_.Handle()));
  page.ShowFilterTab(1);
  page.FilterMenu().Find(L"Wiz4MenuUserTemp")->onClick();
  const Rows rows = RowsOf(page.listExclude);
  ASSERT_EQ(rows.size(), 1u);
  ASSERT_GE(rows[0].size(), 3u);
  EXPECT_EQ(rows[0].substr(rows[0].size() - 2), L"\\*");
  // Dropping the "*" leaves the folder path with its trailing backslash, which GetFileAttributesW
  // accepts.
  const std::wstring folder = rows[0].substr(0, rows[0].size() - 1);
  const DWORD attributes = GetFileAttributesW(folder.c_str());
  EXPECT_NE(attributes, INVALID_FILE_ATTRIBUTES);
  EXPECT_NE(attributes & FILE_ATTRIBUTE_DIRECTORY, 0u);
}

TEST_F(WizardFiltersPageTest, CommandsAddToTheListOfTheTabShown) {
  // The include tab is shown at first, so the mask lands after "*.*" in the include list.
  Command(L"Wiz4MenuRecycleBin");
  EXPECT_EQ(RowsOf(page_.listInclude), (Rows{L"*.*", L"\\$Recycle.Bin\\*"}));
  EXPECT_TRUE(RowsOf(page_.listExclude).empty());

  // A click on the other tab: the system selects it and tells the page.
  const HWND tabs = page_.tabsFilter.Handle();
  // TCM_SETCURSEL sends no TCN_SELCHANGE notification. The test therefore sends the WM_NOTIFY the
  // page would get from a click.
  SendMessageW(tabs, TCM_SETCURSEL, 1, 0);
  NMHDR change{tabs, static_cast<UINT_PTR>(GetDlgCtrlID(tabs)), static_cast<UINT>(TCN_SELCHANGE)};
  SendMessageW(page_.Handle(), WM_NOTIFY, change.idFrom, reinterpret_cast<LPARAM>(&change));
  EXPECT_TRUE(IsWindowVisible(page_.listExclude.Handle()));
  EXPECT_FALSE(IsWindowVisible(page_.listInclude.Handle()));
  EXPECT_TRUE(IsWindowVisible(page_.buttonAddExclude.Handle()));
  EXPECT_FALSE(IsWindowVisible(page_.buttonAddInclude.Handle()));
  // On the empty exclude list this adds three names in the order hiberfil, pagefile, swapfile, all
  // in lower case.
  Command(L"Wiz4MenuVirtualMemory");
  EXPECT_EQ(RowsOf(page_.listInclude), (Rows{L"*.*", L"\\$Recycle.Bin\\*"}));
  EXPECT_EQ(RowsOf(page_.listExclude), (Rows{L"\\hiberfil.sys", L"\\pagefile.sys", L"\\swapfile.sys"}));
}

// The filter dialog, answered from a timer while it runs modally.
WizardFiltersPage* g_page = nullptr;
// Holds the text the timer callback types. nullptr makes it press Cancel. These are globals
// because a timer callback receives only its id.
const wchar_t* g_typed = nullptr;

// Runs once inside the dialog's modal loop. It kills its timer first, so it cannot fire again in a
// later dialog.
void CALLBACK TypeFilterAndConfirm(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  FormFilter& dialog = g_page->FilterDialog();
  if (!g_typed) {
    dialog.buttonCancel.Click();
    return;
  }
  dialog.editFilter.SetText(g_typed);
  dialog.buttonOk.Click();
}

// A 50 ms timer is armed before the dialog opens. The dialog's modal loop dispatches the timer,
// and the callback answers the dialog.
void AnswerFilterDialog(WizardFiltersPage& page, const wchar_t* typed) {
  g_page = &page;
  g_typed = typed;
  // With no window, SetTimer ignores the id argument and returns a new id, which the callback
  // receives.
  SetTimer(nullptr, 0, 50, &TypeFilterAndConfirm);
  page.FilterMenu().Find(L"Wiz4MenuManualFilter")->onClick();
}

TEST_F(WizardFiltersPageTest, AManualFilterIsAddedUnlessListedInAnyCase) {
  LoadFilters({L"*.*"}, {L"*.tmp"});
  page_.ShowFilterTab(1);
  // "*.TMP" matches the listed "*.tmp" whatever the case, so it is not added. An empty OK and a
  // cancel add nothing either. Only the new path is appended.
  AnswerFilterDialog(page_, L"*.TMP");
  AnswerFilterDialog(page_, L"");
  AnswerFilterDialog(page_, nullptr);
  AnswerFilterDialog(page_, L"\\Projekte\\*.log");
  EXPECT_EQ(RowsOf(page_.listExclude), (Rows{L"*.tmp", L"\\Projekte\\*.log"}));
  // After four modal runs the host is enabled again and the dialog is hidden.
  EXPECT_TRUE(IsWindowEnabled(host_.Handle()));
  EXPECT_FALSE(IsWindowVisible(page_.FilterDialog().Handle()));
}

TEST_F(WizardFiltersPageTest, TheFilterDialogStartsEmptyAndAnswersWithTheText) {
  FormFilter& dialog = page_.FilterDialog();
  ASSERT_NE(dialog.Handle(), nullptr);
  EXPECT_EQ(dialog.labelPrompt.Text(),
            L"Bitte geben Sie einen Filterwert unter Ber\u00FCcksichtigung der Filterregeln ein.");
  EXPECT_EQ(dialog.labelExampleFolder.Text(), L"\\folder\\*.*");
  // The dialog has neither a caption nor a sizing frame.
  EXPECT_EQ(GetWindowLongPtrW(dialog.Handle(), GWL_STYLE) & (WS_CAPTION | WS_THICKFRAME), 0);
  // A press on the background, also at its edge, moves the dialog.
  RECT frame{};
  GetWindowRect(dialog.Handle(), &frame);
  // The points are one near the top-left corner and the very last pixel at the bottom right. Both
  // must report HTCAPTION so the dialog can be dragged.
  for (const POINT at : {POINT{frame.left + 8, frame.top + 8}, POINT{frame.right - 1, frame.bottom - 1}}) {
    EXPECT_EQ(SendMessageW(dialog.Handle(), WM_NCHITTEST, 0, MAKELPARAM(at.x, at.y)), HTCAPTION);
  }

  g_page = &page_;
  g_typed = L"*.bak";
  SetTimer(nullptr, 0, 50, &TypeFilterAndConfirm);
  // Ask returns the confirmed text and enables the host again afterwards.
  EXPECT_EQ(dialog.Ask(host_.Handle()), L"*.bak");
  EXPECT_TRUE(IsWindowEnabled(host_.Handle()));

  // Opened again, the field is empty: what the timer confirms is nothing.
  g_typed = nullptr;
  // A lambda without captures converts to a timer callback. This one checks that the field was
  // cleared and confirms it empty.
  SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    FormFilter& shown = g_page->FilterDialog();
    EXPECT_EQ(shown.editFilter.Text(), L"");
    shown.buttonOk.Click();
  });
  // OK on an empty field gives an empty string. A cancel, below, gives nullopt instead.
  EXPECT_EQ(dialog.Ask(host_.Handle()), L"");
  g_typed = nullptr;
  SetTimer(nullptr, 0, 50, &TypeFilterAndConfirm);
  EXPECT_EQ(dialog.Ask(host_.Handle()), std::nullopt);
}

TEST_F(WizardFiltersPageTest, TheShippedLanguageFilesReachThePageAndTheDialog) {
  // Reads the language files found in the program's folder.
  ProfileLanguageFiles files(ProgramDir());
  FormFilter& dialog = page_.FilterDialog();
  page_.Translate(files, L"english");
  dialog.Translate(files, L"english");
  EXPECT_EQ(page_.tabsFilter.TabText(1), L"Exclude");
  EXPECT_EQ(page_.listExclude.ColumnCaption(0), L"Filter");
  EXPECT_EQ(page_.buttonAddExclude.Text(), L"Add \u25BC");
  EXPECT_EQ(page_.labelFilterDays.Text(), L"days");
  // Menu captions are translated as well as the controls.
  EXPECT_EQ(page_.FilterMenu().Find(L"Wiz4MenuVirtualMemory")->caption, L"Virtual memory");
  EXPECT_EQ(dialog.labelExplainFolder.Text(), L"Filters all files in the folder \\folder\\");

  // The German file gives the built-in texts back.
  page_.Translate(files, L"deutsch");
  dialog.Translate(files, L"deutsch");
  EXPECT_EQ(page_.tabsFilter.TabText(1), L"Ausschlie\u00DFen");
  EXPECT_EQ(page_.buttonAddExclude.Text(), L"Hinzuf\u00FCgen \u25BC");
  EXPECT_EQ(page_.FilterMenu().Find(L"Wiz4MenuUserTemp")->caption, L"Temp-Ordner (Benutzer)");
  EXPECT_EQ(dialog.labelExplainName.Text(),
            L"Filtert alle Dateien im Ordner \\folder\\ mit dem Dateinamen file und beliebigem Dateiformat");
}

}  // namespace
}  // namespace mv::test
