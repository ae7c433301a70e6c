/*
 * Drives the preview page of the run screen with a fixed set of planned actions and checks what
 * the user sees and can do there. It covers the three tabbed lists with their counts, colours and
 * check boxes, the linked selection of an entry and its detail row, the buttons that answer the
 * preview, and the commands that check, open or exclude entries. Each test builds a PreviewLists
 * and hands it to ShowPreview. It then reads back both the list-view controls and that
 * PreviewLists object, whose entries the panel changes in place. The fixture shares
 * RunScreenTest's run state and host recorder, and it routes shell openings into a vector.
 */
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/support/run_screen_host_win.h"

namespace mv::test {
namespace {

// Two folders to create or files to copy into Folder 2, one file to update,
// one file and one folder to delete; added out of order, as a run finds them.
PreviewLists SampleLists() {
  PreviewLists lists;
  // With false and no old detail, b.txt goes to the New list. a.txt below is added with true and
  // both details, and it is the Edit list's only entry.
  lists.AddFileToCopy(L"E:\\Ziel\\b.txt", L"C:\\Quelle\\b.txt", 2, false, L"", L"01.01.2026 10:00, 3 KB");
  lists.AddFolderToCreate(L"E:\\Ziel\\Neu\\", L"C:\\Quelle\\Neu\\", 2);
  lists.AddFileToCopy(L"E:\\Ziel\\a.txt", L"C:\\Quelle\\a.txt", 2, true, L"01.01.2026 09:00, 1 KB",
                      L"02.01.2026 11:00, 2 KB");
  lists.AddFileToDelete(L"E:\\Ziel\\alt.txt", 2, L"03.01.2025 08:00, 1.024 KB");
  lists.AddFolderToRemove(L"E:\\Ziel\\Alt\\", 2);
  return lists;
}

class PreviewPanelTest : public RunScreenTest {
 protected:
  void SetUp() override {
    RunScreenTest::SetUp();
    // When the base setup has skipped the test, the panel is left untouched.
    if (IsSkipped()) return;
    // The job name reaches both the panel's job label and the exclusion callback, as later tests
    // check.
    state_.CurrentJob = L"Fotos sichern";
    // Shell openings are recorded in opened_ instead of launched, so the open commands are checked
    // by the paths they pass.
    Panel().openInShell = [this](const std::wstring& path) { opened_.push_back(path); };
  }
  PreviewPanel& Panel() { return view_.Preview(); }
  VirtualListView& List(PreviewList list) { return Panel().ListOf(list); }
  // Reads only the state-image bits of a row. With list-view check boxes, index 1 is an unchecked
  // box, 2 a checked one, and 0 no box at all, which is what detail rows carry.
  static UINT StateImage(VirtualListView& list, int row) {
    return static_cast<UINT>(SendMessageW(list.Handle(), LVM_GETITEMSTATE, row, LVIS_STATEIMAGEMASK)) &
           LVIS_STATEIMAGEMASK;
  }
  // A press and release of the left mouse button on a row's check box.
  static void ClickCheckBox(VirtualListView& list, int row) {
    RECT bounds{};
    // LVM_GETITEMRECT reads which part of the row to measure from the rectangle's left member, so
    // that member must hold LVIR_BOUNDS before the call.
    bounds.left = LVIR_BOUNDS;
    SendMessageW(list.Handle(), LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&bounds));
    // Eight pixels in from the row's left edge, at half its height, lands on the state image,
    // which the list view draws first in the row.
    const LPARAM at = MAKELPARAM(bounds.left + 8, (bounds.top + bounds.bottom) / 2);
    SendMessageW(list.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(list.Handle(), WM_LBUTTONUP, 0, at);
    // Lets the list view's notifications about the click reach the panel before the test reads any
    // state.
    PumpMessages();
  }

  std::vector<std::wstring> opened_;
};

TEST_F(PreviewPanelTest, ShowsTheSortedListsWithDetailRowsCountsAndItsPage) {
  PreviewLists lists = SampleLists();
  // A non-waiting answer is set first, so the Waiting check below proves that ShowPreview resets
  // it.
  state_.PreviewClicked = PreviewAnswer::Cancel;
  view_.ShowPreview(lists);

  EXPECT_EQ(state_.PreviewClicked, PreviewAnswer::Waiting);
  EXPECT_TRUE(Panel().IsShown());
  EXPECT_EQ(host_.pages.back(), RunPage::Preview);
  EXPECT_EQ(host_.broughtToFront, 1);
  EXPECT_FALSE(view_.Progress().pause.IsEnabled());
  EXPECT_EQ(Panel().job.Text(), L"Fotos sichern");
  // Each tab caption is a numbered text followed by its entry count in brackets. Detail rows are
  // not counted, so the New tab shows 2 (b.txt and the folder Neu) although its list holds three
  // rows.
  EXPECT_EQ(Panel().tabs.TabText(0), L"S146 (2)");
  EXPECT_EQ(Panel().tabs.TabText(1), L"S147 (1)");
  EXPECT_EQ(Panel().tabs.TabText(2), L"S148 (2)");
  EXPECT_EQ(Panel().ShownList(), PreviewList::New);

  struct Row {
    const wchar_t* text;
    const wchar_t* source;
    bool hasCheckBox;
  };
  // b.txt's detail row leaves the first column empty and puts the detail text in the second. The
  // folder Neu gets no detail row.
  const Row newRows[] = {{L"E:\\Ziel\\b.txt", L"C:\\Quelle\\b.txt", true},
                         {L"", L"01.01.2026 10:00, 3 KB", false},
                         {L"E:\\Ziel\\Neu\\", L"C:\\Quelle\\Neu\\", true}};
  VirtualListView& added = List(PreviewList::New);
  ASSERT_EQ(added.ItemCount(), 3);
  for (int row = 0; row < 3; ++row) {
    EXPECT_EQ(added.ItemText(row, 0), newRows[row].text) << row;
    EXPECT_EQ(added.ItemText(row, 1), newRows[row].source) << row;
    // Only entry rows carry a check box, and every entry starts checked.
    EXPECT_EQ(StateImage(added, row), newRows[row].hasCheckBox ? INDEXTOSTATEIMAGEMASK(2) : 0u) << row;
  }
  VirtualListView& deleted = List(PreviewList::Delete);
  ASSERT_EQ(deleted.ItemCount(), 3);
  // The delete list has no source column, so a detail row's text sits in its only column.
  EXPECT_EQ(deleted.ColumnCount(), 1);
  // Sorted as the registry sorts names: "." comes before "\\".
  EXPECT_EQ(deleted.ItemText(0, 0), L"E:\\Ziel\\alt.txt");
  EXPECT_EQ(deleted.ItemText(1, 0), L"03.01.2025 08:00, 1.024 KB");
  EXPECT_EQ(deleted.ItemText(2, 0), L"E:\\Ziel\\Alt\\");
}

TEST_F(PreviewPanelTest, EntryRowsHaveTheirListsColoursAndDetailRowsTheLists) {
  PreviewLists lists = SampleLists();
  view_.ShowPreview(lists);
  // Every entry row shares this background whatever its list; only the text colour marks the list.
  const COLORREF background = RGB(234, 247, 255);
  const std::pair<PreviewList, COLORREF> expected[] = {{PreviewList::New, RGB(0, 128, 0)},
                                                       {PreviewList::Edit, RGB(0, 135, 227)},
                                                       {PreviewList::Delete, RGB(255, 0, 0)}};
  for (const auto& [list, text] : expected) {
    const std::optional<RowColors> entry = List(list).colorsOf(0);
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->text, text);
    EXPECT_EQ(entry->background, background);
  }
  // Row 1 is a.txt's detail row. It has no row colours of its own, so it is drawn in the list's
  // colours.
  EXPECT_FALSE(List(PreviewList::Edit).colorsOf(1).has_value());
}

TEST_F(PreviewPanelTest, CheckBoxesChangeTheEntriesAndTheRemainingCount) {
  PreviewLists lists = SampleLists();
  view_.ShowPreview(lists);
  // Only files count: b.txt, a.txt and alt.txt. The folder Neu is checked too but left out of the
  // count.
  ASSERT_EQ(lists.CheckedCount(), 3);
  VirtualListView& added = List(PreviewList::New);

  ClickCheckBox(added, 0);  // the file b.txt
  // Entries are indexed without detail rows, so entry 0 is row 0 here and entry 1, the folder, is
  // row 2.
  EXPECT_FALSE(lists.Entries(PreviewList::New)[0].checked);
  EXPECT_EQ(StateImage(added, 0), INDEXTOSTATEIMAGEMASK(1));
  EXPECT_EQ(lists.CheckedCount(), 2);

  ClickCheckBox(added, 2);  // a folder does not count
  EXPECT_FALSE(lists.Entries(PreviewList::New)[1].checked);
  EXPECT_EQ(lists.CheckedCount(), 2);

  ClickCheckBox(added, 1);  // a detail row has no check box
  EXPECT_EQ(lists.CheckedCount(), 2);
  EXPECT_EQ(StateImage(added, 1), 0u);

  // Space toggles the focused row.
  SetFocus(added.Handle());
  added.Select(0);
  SendMessageW(added.Handle(), WM_KEYDOWN, VK_SPACE, 0);
  SendMessageW(added.Handle(), WM_KEYUP, VK_SPACE, 0);
  PumpMessages();
  // The box of b.txt, unchecked by the first click, is checked again and counted again.
  EXPECT_TRUE(lists.Entries(PreviewList::New)[0].checked);
  EXPECT_EQ(lists.CheckedCount(), 3);
}

TEST_F(PreviewPanelTest, AnEntryAndItsDetailRowAreSelectedTogether) {
  PreviewLists lists = SampleLists();
  view_.ShowPreview(lists);
  VirtualListView& added = List(PreviewList::New);
  // Selecting an entry row also selects its detail row, but not the next entry.
  added.SetRowSelected(0, true);
  EXPECT_TRUE(added.IsRowSelected(1));
  EXPECT_FALSE(added.IsRowSelected(2));
  // Clearing the detail row clears its entry as well, and selecting the detail row selects the
  // entry.
  added.SetRowSelected(1, false);
  EXPECT_FALSE(added.IsRowSelected(0));
  added.SetRowSelected(1, true);
  EXPECT_TRUE(added.IsRowSelected(0));
}

TEST_F(PreviewPanelTest, TheButtonsAnswerThePreview) {
  PreviewLists lists = SampleLists();
  view_.ShowPreview(lists);
  // Each click sets the answer in the shared run state. The preview is shown again before Cancel
  // so the answer starts from Waiting once more.
  Panel().execute.Click();
  EXPECT_EQ(state_.PreviewClicked, PreviewAnswer::Execute);
  view_.ShowPreview(lists);
  Panel().cancel.Click();
  EXPECT_EQ(state_.PreviewClicked, PreviewAnswer::Cancel);
}

TEST_F(PreviewPanelTest, WithNothingNewTheFirstTabWithEntriesShows) {
  PreviewLists onlyDeletions;
  onlyDeletions.AddFileToDelete(L"E:\\Ziel\\alt.txt", 2, L"detail");
  view_.ShowPreview(onlyDeletions);
  EXPECT_EQ(Panel().ShownList(), PreviewList::Delete);
  // Only the shown list's window carries WS_VISIBLE; the other lists stay hidden.
  EXPECT_TRUE(HasVisibleStyle(List(PreviewList::Delete).Handle()));
  EXPECT_FALSE(HasVisibleStyle(List(PreviewList::New).Handle()));

  // The user's tab choice brings its list to the front.
  Panel().tabs.SelectTab(1);
  // TCM_SETCURSEL sends no TCN_SELCHANGE, so the notification a user's click would produce is sent
  // to the panel by hand.
  NMHDR header{Panel().tabs.Handle(), static_cast<UINT_PTR>(Panel().tabs.Id()), static_cast<UINT>(TCN_SELCHANGE)};
  SendMessageW(Panel().Handle(), WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
  // Tab 1 is the Edit list, which is shown even though it has no entries here.
  EXPECT_TRUE(HasVisibleStyle(List(PreviewList::Edit).Handle()));
  EXPECT_FALSE(HasVisibleStyle(List(PreviewList::Delete).Handle()));

  // The next run starts on the first tab with empty lists.
  view_.ShowProgressPanel(RunOf(L"Weiter"));
  EXPECT_EQ(Panel().ShownList(), PreviewList::New);
  // The lists of the last preview are emptied when the next run starts.
  EXPECT_EQ(List(PreviewList::Delete).ItemCount(), 0);
}

TEST_F(PreviewPanelTest, CheckCommandsActOnTheSelectionOrTheWholeList) {
  PreviewLists lists = SampleLists();
  view_.ShowPreview(lists);
  Panel().CheckSelected(false);  // no selection: nothing
  EXPECT_EQ(lists.CheckedCount(), 3);

  List(PreviewList::New).SetRowSelected(1, true);  // the detail row stands for b.txt
  Panel().CheckSelected(false);
  // The unchecked entry is b.txt. The folder, which is not selected, keeps its box.
  EXPECT_FALSE(lists.Entries(PreviewList::New)[0].checked);
  EXPECT_TRUE(lists.Entries(PreviewList::New)[1].checked);
  EXPECT_EQ(lists.CheckedCount(), 2);

  // The folder is not selected yet flips too, so InvertChecks works on the whole shown list: b.txt
  // goes back to checked and the folder to unchecked.
  Panel().InvertChecks();
  EXPECT_TRUE(lists.Entries(PreviewList::New)[0].checked);
  EXPECT_FALSE(lists.Entries(PreviewList::New)[1].checked);
  // SetAllChecked acts only on the shown New list. Clearing it leaves a.txt and alt.txt, a count
  // of 2, and checking all brings b.txt back for 3.
  Panel().SetAllChecked(false);
  EXPECT_EQ(lists.CheckedCount(), 2);  // the edit and delete lists keep theirs
  Panel().SetAllChecked(true);
  EXPECT_EQ(lists.CheckedCount(), 3);
  EXPECT_TRUE(lists.Entries(PreviewList::Edit)[0].checked);
}

TEST_F(PreviewPanelTest, OpenAndShowCommandsUseTheSelectedEntrysPaths) {
  PreviewLists lists = SampleLists();
  view_.ShowPreview(lists);
  // Nothing is selected yet, so nothing is opened.
  Panel().OpenSelected(PreviewSide::Source, ShellTarget::File);
  EXPECT_TRUE(opened_.empty());

  Panel().SelectTab(PreviewList::Edit);
  // Row 1 is a.txt's detail row, which stands for its entry here just as it does in the check
  // commands.
  List(PreviewList::Edit).SetRowSelected(1, true);
  Panel().OpenSelected(PreviewSide::Source, ShellTarget::File);
  Panel().OpenSelected(PreviewSide::Target, ShellTarget::File);
  Panel().OpenSelected(PreviewSide::Source, ShellTarget::ContainingFolder);
  Panel().OpenSelected(PreviewSide::Target, ShellTarget::ContainingFolder);
  // Files open by their full paths, and the containing folder is the path up to and including its
  // last backslash.
  EXPECT_EQ(opened_, (std::vector<std::wstring>{L"C:\\Quelle\\a.txt", L"E:\\Ziel\\a.txt", L"C:\\Quelle\\",
                                                L"E:\\Ziel\\"}));
}

TEST_F(PreviewPanelTest, FilterCommandsHandTheSelectedEntriesToTheJobList) {
  PreviewLists lists = SampleLists();
  view_.ShowPreview(lists);
  std::vector<std::wstring> paths;
  std::wstring job;
  PreviewExclusion kind = PreviewExclusion::File;
  Panel().onExclude = [&](PreviewExclusion k, const std::wstring& j, const std::vector<std::wstring>& p) {
    kind = k;
    job = j;
    paths = p;
  };
  // Without a selection the callback is never called, so paths stays empty.
  Panel().ExcludeSelected(PreviewExclusion::File);
  EXPECT_TRUE(paths.empty());

  Panel().SelectTab(PreviewList::Delete);
  // All three rows are selected, but alt.txt's detail row adds no path of its own. Each entry is
  // handed over once, together with the job name from the run state.
  for (int row = 0; row < 3; ++row) List(PreviewList::Delete).SetRowSelected(row, true);
  Panel().ExcludeSelected(PreviewExclusion::FolderTree);
  EXPECT_EQ(kind, PreviewExclusion::FolderTree);
  EXPECT_EQ(job, L"Fotos sichern");
  EXPECT_EQ(paths, (std::vector<std::wstring>{L"E:\\Ziel\\alt.txt", L"E:\\Ziel\\Alt\\"}));
}

TEST_F(PreviewPanelTest, TheMenuEnablesTheCommandsOfTheShownTab) {
  PreviewLists lists = SampleLists();
  view_.ShowPreview(lists);
  Panel().SelectTab(PreviewList::Delete);
  // With no row selected, these entry commands are disabled.
  Panel().PrepareMenu();
  EXPECT_FALSE(Panel().menu.Find(L"MenuPreviewExcludeFile")->enabled);
  EXPECT_FALSE(Panel().menu.Find(L"MenuPreviewShowTarget")->enabled);

  List(PreviewList::Delete).SetRowSelected(0, true);
  const PreviewMenuEnabling enabling = Panel().PrepareMenu();
  // Delete entries were added without a source path, so the source commands stay disabled. The
  // target commands and the folder-tree exclusion are enabled.
  EXPECT_FALSE(enabling.sourceCommands);
  EXPECT_FALSE(Panel().menu.Find(L"MenuPreviewExecuteSource")->enabled);
  EXPECT_FALSE(Panel().menu.Find(L"MenuPreviewShowSource")->enabled);
  EXPECT_TRUE(Panel().menu.Find(L"MenuPreviewExecuteTarget")->enabled);
  EXPECT_TRUE(Panel().menu.Find(L"MenuPreviewShowTarget")->enabled);
  EXPECT_TRUE(Panel().menu.Find(L"MenuPreviewExcludeTree")->enabled);
}

TEST_F(PreviewPanelTest, AHundredThousandEntriesFillAndScrollAtOnce) {
  PreviewLists lists;
  for (int i = 0; i < 100000; ++i) {
    // Names are added in falling order, from Datei99999 down to Datei0, so only the panel's own
    // order decides where each one ends up.
    const std::wstring name = L"Datei" + std::to_wstring(99999 - i) + L".txt";
    lists.AddFileToCopy(L"E:\\Ziel\\" + name, L"C:\\Quelle\\" + name, 2, false, L"", L"01.01.2026 10:00, 1 KB");
  }
  const auto start = std::chrono::steady_clock::now();
  // The timing covers filling the list and painting its end. LVM_ENSUREVISIBLE scrolls to the last
  // row, and UpdateWindow paints it at once.
  view_.ShowPreview(lists);
  VirtualListView& added = List(PreviewList::New);
  SendMessageW(added.Handle(), LVM_ENSUREVISIBLE, added.ItemCount() - 1, FALSE);
  UpdateWindow(added.Handle());
  PumpMessages();
  const auto elapsed = std::chrono::steady_clock::now() - start;
  // Every file entry has a detail row, so 100000 entries give 200000 rows.
  EXPECT_EQ(added.ItemCount(), 200000);
  EXPECT_EQ(Panel().tabs.TabText(0), L"S146 (100000)");
  // Datei99999.txt sorts last because '.' comes before every digit, so Datei9999.txt comes before
  // Datei99999.txt. Its entry row is therefore 2 × 99999 = 199998, just above its detail row.
  EXPECT_EQ(added.ItemText(199998, 0), L"E:\\Ziel\\Datei99999.txt");
  EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count(), 3000);
}

}  // namespace
}  // namespace mv::test
