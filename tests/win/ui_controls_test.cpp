/*
 * Drives the basic controls on a single form by sending their Windows messages and checking the
 * callbacks the wrappers raise: flat-button clicks and down state, check box and radio toggles,
 * combo, edit and tab choices, list-view checks and selection, and progress-bar limits. The
 * Controls fixture creates the form once per test in SetUp and returns early if UiTest marks the
 * test skipped. Notify and the hand-built WM_NOTIFY stand in for notifications that Windows sends
 * only on real user input, so the tests can reach the parent's dispatch to the control's callback.
 */
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <vector>

#include "common/ui/borderless_form.h"
#include "common/ui/controls.h"
#include "common/ui/flat_button.h"
#include "common/ui/list_view.h"
#include "common/ui/tab_control.h"
#include "tests/support/ui_test_win.h"

namespace mv::test {
namespace {

class EventForm : public BorderlessForm {
 public:
  // Design and minimum size are equal, so the controls keep their design positions.
  EventForm() : BorderlessForm(L"FormEvents", {400, 400}, {400, 400}, Resizable::Yes) {}
  FlatButton button{*this, {.name = L"ButtonGo", .design = {10, 10, 100, 30}, .text = L"Los"}, FlatButtonKind::Flat};
  CheckBox check{*this, {.name = L"CheckSure", .design = {10, 50, 150, 20}, .text = L"Sicher"}};
  RadioButton first{*this, {.name = L"RadioFirst", .design = {10, 80, 150, 20}, .text = L"Erste"}, RadioGroup::Starts};
  RadioButton second{*this, {.name = L"RadioSecond", .design = {10, 100, 150, 20}, .text = L"Zweite"},
                     RadioGroup::Continues};
  ComboBox combo{*this, {.name = L"ComboChoice", .design = {200, 10, 150, 200}}};
  Edit edit{*this, {.name = L"EditName", .design = {200, 50, 150, 24}}};
  ListView list{*this, {.name = L"ListJobs", .design = {10, 130, 380, 150}}, ListChecks::CheckBoxes,
                ListSelection::Multiple};
  TabControl tabs{*this, {.name = L"TabPages", .design = {10, 290, 380, 60}}};
  ProgressBar progress{*this, {.name = L"ProgressTotal", .design = {10, 360, 380, 20}}};
};

class Controls : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    if (IsSkipped()) return;
    ASSERT_TRUE(form_.Create(L"Events"));
  }
  // The notification a control sends its parent when the user acts on it.
  void Notify(const Control& control, WORD code) {
    // The command message carries the control's id and the notification code in wParam and its
    // handle in lParam, the form a parent uses to tell which child spoke.
    SendMessageW(form_.Handle(), WM_COMMAND, MAKEWPARAM(control.Id(), code), reinterpret_cast<LPARAM>(control.Handle()));
  }
  // Created in SetUp and shared by the test body; every test starts with a new fixture and so a
  // new form.
  EventForm form_;
};

TEST_F(Controls, AFlatButtonClicksWhenReleasedOverItself) {
  int clicks = 0;
  form_.button.onClick = [&] { ++clicks; };
  const HWND button = form_.button.Handle();
  SendMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  SendMessageW(button, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(clicks, 1);

  // Released elsewhere: the user changed their mind.
  SendMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  // x = 300 lies outside the 100-pixel-wide button, so the release does not count as a click.
  SendMessageW(button, WM_LBUTTONUP, 0, MAKELPARAM(300, 5));
  EXPECT_EQ(clicks, 1);

  // A release without a press on the button is no click.
  SendMessageW(button, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(clicks, 1);

  // Space and Return each click the button, and 'A' does nothing, so the count rises from 1 to 3.
  SendMessageW(button, WM_KEYDOWN, VK_SPACE, 0);
  SendMessageW(button, WM_KEYDOWN, VK_RETURN, 0);
  SendMessageW(button, WM_KEYDOWN, 'A', 0);
  EXPECT_EQ(clicks, 3);
}

TEST_F(Controls, ADisabledFlatButtonDoesNotClick) {
  int clicks = 0;
  form_.button.onClick = [&] { ++clicks; };
  form_.button.SetEnabled(false);
  SendMessageW(form_.button.Handle(), WM_KEYDOWN, VK_SPACE, 0);
  // Even a click called by the program is ignored while the button is disabled.
  form_.button.Click();
  EXPECT_EQ(clicks, 0);
}

TEST_F(Controls, AMenuButtonKeepsItsDownStateUntilReleasedByTheProgram) {
  // The program's down state outlasts a full press and release by the user and ends only through
  // SetDown(false).
  form_.button.SetDown(true);
  SendMessageW(form_.button.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  SendMessageW(form_.button.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_TRUE(form_.button.IsDown());
  form_.button.SetDown(false);
  EXPECT_FALSE(form_.button.IsDown());
}

TEST_F(Controls, CheckBoxesAndRadioButtonsReportTheNewState) {
  std::vector<bool> toggles;
  form_.check.onToggle = [&](bool checked) { toggles.push_back(checked); };
  // Each BM_CLICK flips the box, and the callback receives the state after the flip: first
  // checked, then unchecked.
  SendMessageW(form_.check.Handle(), BM_CLICK, 0, 0);
  SendMessageW(form_.check.Handle(), BM_CLICK, 0, 0);
  EXPECT_EQ(toggles, (std::vector<bool>{true, false}));

  form_.first.SetChecked(true);
  bool secondChosen = false;
  form_.second.onToggle = [&](bool checked) { secondChosen = checked; };
  // first starts the group and second continues it, so checking second clears first.
  SendMessageW(form_.second.Handle(), BM_CLICK, 0, 0);
  EXPECT_TRUE(secondChosen);
  EXPECT_FALSE(form_.first.IsChecked());
}

TEST_F(Controls, ComboEditAndTabsReportTheUsersChoice) {
  for (const wchar_t* item : {L"A", L"B", L"C"}) form_.combo.AddItem(item);
  int chosen = -1;
  form_.combo.onSelect = [&](int index) { chosen = index; };
  form_.combo.Select(1);
  // Selecting through the program raises no selection notification, so the test sends
  // CBN_SELCHANGE itself.
  Notify(form_.combo, CBN_SELCHANGE);
  EXPECT_EQ(chosen, 1);

  int changes = 0;
  form_.edit.onChange = [&] { ++changes; };
  form_.edit.SetText(L"neu");  // the edit control itself sends EN_CHANGE
  EXPECT_EQ(changes, 1);

  form_.tabs.AddTab(L"Eins");
  form_.tabs.AddTab(L"Zwei");
  int tab = -1;
  form_.tabs.onTabChanged = [&](int index) { tab = index; };
  form_.tabs.SelectTab(1);
  // NMHDR is handle, id, code; the tab control does not send TCN_SELCHANGE for a selection made by
  // the program, so the test builds it.
  NMHDR header{form_.tabs.Handle(), static_cast<UINT_PTR>(form_.tabs.Id()), static_cast<UINT>(TCN_SELCHANGE)};
  SendMessageW(form_.Handle(), WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
  EXPECT_EQ(tab, 1);
}

TEST_F(Controls, ListCheckBoxesReportChangesButNotNewRows) {
  std::vector<std::pair<int, bool>> changes;
  form_.list.onCheckChanged = [&](int item, bool checked) { changes.emplace_back(item, checked); };
  form_.list.AddColumn(L"Name", 200);
  form_.list.AddColumn(L"Status", 100);
  EXPECT_EQ(form_.list.AddItem(L"Sicherung"), 0);
  EXPECT_EQ(form_.list.AddItem(L"Fotos"), 1);
  // Adding rows must not be reported as check changes, even in a list with check boxes.
  EXPECT_TRUE(changes.empty());

  form_.list.SetChecked(1, true);
  EXPECT_TRUE(form_.list.IsChecked(1));
  EXPECT_FALSE(form_.list.IsChecked(0));
  form_.list.SetChecked(1, false);
  // Only row 1 changed, once on and once off, so exactly two reports arrive, in that order.
  EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{1, true}, {1, false}}));

  form_.list.SetItemText(1, 1, L"Manuell");
  EXPECT_EQ(form_.list.ItemText(1, 0), L"Fotos");
  EXPECT_EQ(form_.list.ItemText(1, 1), L"Manuell");
}

TEST_F(Controls, ListSelectionIsReportedInListOrder) {
  int selectionEvents = 0;
  form_.list.onSelectionChanged = [&] { ++selectionEvents; };
  form_.list.AddColumn(L"Name", 200);
  for (const wchar_t* name : {L"A", L"B", L"C"}) form_.list.AddItem(name);
  form_.list.Select(2);
  form_.list.Select(0);
  // Rows come back in ascending list order, not in the order they were selected.
  EXPECT_EQ(form_.list.SelectedItems(), (std::vector<int>{0, 2}));
  // The check is a lower bound because one selection may raise more than one change notification.
  EXPECT_GE(selectionEvents, 2);
  form_.list.Clear();
  EXPECT_EQ(form_.list.ItemCount(), 0);
  // Clear removes the selection along with the rows.
  EXPECT_TRUE(form_.list.SelectedItems().empty());
}

TEST_F(Controls, ProgressBarsHoldTheirRange) {
  form_.progress.SetMaximum(250);
  form_.progress.SetPosition(100);
  EXPECT_EQ(form_.progress.Maximum(), 250);
  EXPECT_EQ(form_.progress.Position(), 100);
  form_.progress.SetPosition(400);  // beyond the maximum: held at it
  EXPECT_EQ(form_.progress.Position(), 250);
}

}  // namespace
}  // namespace mv::test
