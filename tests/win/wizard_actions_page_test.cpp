// Page 6 of the wizard in a window: adding, moving, removing and editing
// actions through the menus and the action editor, Load and Store, and the
// editor's panels, its drive-letter check and the stored password.

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "app/fs/coder.h"
#include "app/fs/stored_password_win.h"
#include "app/jobs/ui/wizard_actions_page.h"
#include "common/ansi_codec_win.h"
#include "common/language_files_win.h"
#include "tests/support/action_rows.h"
#include "tests/support/key_press_win.h"
#include "tests/support/named_strings.h"
#include "tests/support/page_host_form_win.h"
#include "tests/support/scripted_wizard_prompts.h"
#include "tests/support/ui_test_win.h"
#include "tests/support/wine_win.h"

namespace mv::test {
namespace {

using K = ActionKind;
constexpr auto kBefore = ActionTime::Before;
constexpr auto kAfter = ActionTime::After;

// What the user does in the action editor once it shows; the timer fires
// inside the editor's modal loop.
std::function<void(FormActions&)> g_inEditor;
// Set while a test waits in the editor. TearDown clears it, because the actions capture test
// locals by reference.
FormActions* g_editor = nullptr;
// Thread timer callback. It kills its own timer first so it runs once, and acts only if an editor
// and an action are set and the editor is visible by then; otherwise it does nothing.
void CALLBACK ActInEditor(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  if (g_editor && g_inEditor && IsWindowVisible(g_editor->Handle())) g_inEditor(*g_editor);
}

// IsWindowVisible also needs every parent to be visible.
bool Shown(const Control& control) { return IsWindowVisible(control.Handle()) != FALSE; }

// Keys pressed while a menu is open; the timer fires inside the menu's loop.
std::vector<WORD> g_menuKeys;
// Runs once from the menu's own message loop, after the menu has opened, and presses the queued
// keys.
void CALLBACK PressMenuKeys(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  PressKeys(g_menuKeys);
}

class WizardActionsPageTest : public UiTest {
 protected:
  // The page is a child of the host, placed at 760 x 520 and shown with it. PumpMessages handles
  // what creation and showing queued before a test begins.
  void SetUp() override {
    UiTest::SetUp();
    if (IsSkipped()) return;
    ASSERT_TRUE(host_.Create(L"Host"));
    ASSERT_TRUE(page_.Create(host_.Handle()));
    page_.Place({0, 0, 760, 520});
    page_.Show();
    host_.Show();
    PumpMessages();
  }
  void TearDown() override {
    // Clears the editor action so a later timer cannot run one whose captured locals are gone.
    g_inEditor = nullptr;
    g_editor = nullptr;
  }

  // Schedules what the user does in the editor the next command opens.
  void InEditor(std::function<void(FormActions&)> act) {
    // Command blocks in the editor's modal loop, so the action must be queued before it. A thread
    // timer 30 ms later runs it from inside that loop.
    g_editor = &page_.Editor();
    g_inEditor = std::move(act);
    // With no window, SetTimer picks its own id and passes it to the callback, which is the id the
    // callback kills.
    SetTimer(nullptr, 0, 30, &ActInEditor);
  }
  // Calls the add menu's handler directly, without opening the popup; the named item must exist.
  void Command(const wchar_t* name) { page_.AddActionMenu().Find(name)->onClick(); }
  void ContextCommand(const wchar_t* name) {
    // The enabled flags are set from the current selection here, so they must be prepared before
    // they are read.
    page_.PrepareContextMenu();
    MenuItem* item = page_.ContextMenu().Find(name);
    // A disabled command fails the test instead of being clicked.
    ASSERT_TRUE(item->enabled) << name;
    item->onClick();
  }
  void SelectOnly(int row) {
    // Index -1 clears the selected state of every row. The list allows several selected rows, so
    // Select alone would add to the selection.
    ListView_SetItemState(page_.listActions.Handle(), -1, 0, LVIS_SELECTED);
    page_.listActions.Select(row);
  }
  std::vector<std::wstring> Captions() {
    std::vector<std::wstring> captions;
    for (int i = 0; i < page_.listActions.ItemCount(); ++i) captions.push_back(page_.listActions.ItemText(i, 0));
    return captions;
  }
  void LoadActions(std::vector<JobAction> actions) {
    JobDefinition job;
    job.actions = std::move(actions);
    page_.Load(job);
  }

  ScriptedWizardPrompts prompts_;
  LangStrings strings_ = NamedStrings();
  // The job names the editor offers for a RunJob action; index 1 is "Fotos".
  WizardContext context_{prompts_, strings_, {}, [] { return std::vector<std::wstring>{L"Angebote", L"Fotos"}; },
                         {},       {}};
  PageHostForm host_{{760, 520}, {400, 300}};
  // Declared after host_ and context_, which it uses.
  WizardActionsPage page_{context_};
};

TEST_F(WizardActionsPageTest, ANewBeforeActionLandsDirectlyAboveTheFirstAfterAction) {
  LoadActions({ActionRow(kBefore, K::Pause, L"5 S169"), ActionRow(kAfter, K::ShutDownWindows),
               ActionRow(kAfter, K::EndProgram)});
  // Before this command the captions are S207, S139, S206. The new CloseOutlook (S141) goes to
  // index 1, just above the first after-action, not to the end.
  Command(L"Wiz6MenuBeforeCloseOutlook");
  EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"S207", L"S141", L"S139", L"S206"}));
  EXPECT_EQ(page_.listActions.TimeIcon(1), kBefore);
  EXPECT_EQ(page_.listActions.TimeIcon(2), kAfter);

  // Queued first because the next Command waits inside the editor until it closes.
  InEditor([](FormActions& editor) {
    editor.editProcess.SetText(L"outlook.exe");
    editor.buttonOk.Click();
  });
  Command(L"Wiz6MenuBeforeEndProcess");
  ASSERT_EQ(page_.Actions().size(), 5u);
  // EndProcess goes to index 2, again just above the first after-action. An unticked force box
  // stores "INACTIVE".
  EXPECT_EQ(page_.Actions()[2], ActionRow(kBefore, K::EndProcess, L"outlook.exe", L"", L"", L"INACTIVE"));
  // The new row becomes the only selected row, and column 1 shows its parameter.
  EXPECT_EQ(page_.listActions.SelectedItems(), std::vector<int>{2});
  EXPECT_EQ(page_.listActions.ItemText(2, 1), L"outlook.exe");

  // After-actions go to the end.
  Command(L"Wiz6MenuAfterStandby");
  // Standby lands after EndProgram, at the very end.
  EXPECT_EQ(page_.Actions().back(), ActionRow(kAfter, K::Standby));
}

TEST_F(WizardActionsPageTest, MovingUpAndDownStaysWithinTheGroup) {
  LoadActions({ActionRow(kBefore, K::CloseOutlook), ActionRow(kBefore, K::Pause, L"5 S169"),
               ActionRow(kAfter, K::StartOutlook), ActionRow(kAfter, K::EndProgram)});
  // The rows are CloseOutlook S141, Pause S207, StartOutlook S142 and EndProgram S206. Moving row
  // 1 up swaps the two before-actions, and the selection follows to row 0.
  SelectOnly(1);
  ContextCommand(L"Wiz6MenuMoveUp");
  EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"S207", L"S141", L"S142", L"S206"}));
  EXPECT_EQ(page_.listActions.SelectedItems(), std::vector<int>{0});

  // The last before-action cannot pass the first after-action, nor the reverse.
  SelectOnly(1);
  // Row 1 (S141) is now the last before-action.
  page_.PrepareContextMenu();
  EXPECT_FALSE(page_.ContextMenu().Find(L"Wiz6MenuMoveDown")->enabled);
  EXPECT_TRUE(page_.ContextMenu().Find(L"Wiz6MenuMoveUp")->enabled);
  // Called directly despite the disabled command. The caption check below shows that the call
  // itself refuses to cross the group border.
  page_.MoveSelected(MoveDirection::Down);
  SelectOnly(2);
  page_.PrepareContextMenu();
  EXPECT_FALSE(page_.ContextMenu().Find(L"Wiz6MenuMoveUp")->enabled);
  page_.MoveSelected(MoveDirection::Up);
  EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"S207", L"S141", L"S142", L"S206"}));

  // Row 2 is still selected, so S142 changes place with S206 inside the after group and keeps its
  // after icon.
  ContextCommand(L"Wiz6MenuMoveDown");
  EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"S207", L"S141", L"S206", L"S142"}));
  EXPECT_EQ(page_.listActions.TimeIcon(3), kAfter);
}

TEST_F(WizardActionsPageTest, TheDeleteKeyAndRemoveTakeTheSelectedRows) {
  LoadActions({ActionRow(kBefore, K::CloseOutlook), ActionRow(kBefore, K::Pause, L"5 S169"),
               ActionRow(kAfter, K::StartOutlook), ActionRow(kAfter, K::EndProgram)});
  // Rows 0 (S141) and 2 (S142) are both selected.
  page_.listActions.Select(0);
  page_.listActions.Select(2);
  SetFocus(page_.listActions.Handle());
  // Delete removes both selected rows at once, leaving S207 and S206.
  SendMessageW(page_.listActions.Handle(), WM_KEYDOWN, VK_DELETE, 0);
  EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"S207", L"S206"}));
  SelectOnly(1);
  // Removing row 1 (S206) leaves only the Pause row.
  ContextCommand(L"Wiz6MenuRemove");
  EXPECT_EQ(page_.Actions(), (std::vector<JobAction>{ActionRow(kBefore, K::Pause, L"5 S169")}));

  // With nothing selected, every row command is disabled.
  ListView_SetItemState(page_.listActions.Handle(), -1, 0, LVIS_SELECTED);
  page_.PrepareContextMenu();
  for (const wchar_t* name : {L"Wiz6MenuMoveUp", L"Wiz6MenuMoveDown", L"Wiz6MenuRemove", L"Wiz6MenuEdit"}) {
    EXPECT_FALSE(page_.ContextMenu().Find(name)->enabled) << name;
  }
}

TEST_F(WizardActionsPageTest, LoadThenStoreKeepsEveryKindAndTheCancelOption) {
  const std::wstring password = StorePassword(L"geheim");
  JobDefinition job;
  job.executeActions = true;
  // One row of each kind plus an unknown kind 42, so Load followed by Store is checked to return
  // every row unchanged and in order.
  job.actions = {
      ActionRow(kBefore, K::RunProgram, L"C:\\a.exe", L"/x"),
      ActionRow(kBefore, K::RunProgramAndWait, L"C:\\b.exe"),
      ActionRow(kBefore, K::CloseOutlook),
      ActionRow(kBefore, K::Pause, L"30 S169"),
      ActionRow(kBefore, K::ConnectDrive, L"Z: (\\\\nas\\d)", L"user", password),
      ActionRow(kBefore, K::ShowMessage, L"Hallo", L"CANCEL"),
      ActionRow(kBefore, K::EndProcess, L"x.exe", L"", L"", L"ACTIVE"),
      ActionRow(kAfter, K::RestartWindows),
      ActionRow(kAfter, K::ShutDownWindows),
      ActionRow(kAfter, K::Standby),
      ActionRow(kAfter, K::StartOutlook),
      ActionRow(kAfter, K::MailReport, L"a@b.c", L"Betreff", L"s@b.c", L"INACTIVE"),
      ActionRow(kAfter, K::EndProgram),
      ActionRow(kAfter, K::RunJob, L"Fotos"),
      ActionRow(kAfter, K::DisconnectDrive, L"Z:"),
      ActionRow(kAfter, K::SafelyRemoveDrive, L"F:"),
      ActionRow(kAfter, static_cast<K>(42), L"unbekannt"),
  };
  page_.Load(job);
  // The unknown kind shows its number, while ShowMessage and SafelyRemoveDrive show their menu
  // command texts.
  EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"S136", L"S137", L"S141", L"S207", L"S228", L"Meldung anzeigen",
                                                   L"S258", L"S138", L"S139", L"S140", L"S142", L"S170", L"S206",
                                                   L"S216", L"S229", L"Hardware sicher entfernen", L"42"}));
  // executeActions is shown by the check box, and Store reads it back from there.
  EXPECT_TRUE(page_.checkExecuteActions.IsChecked());
  JobDefinition stored;
  page_.Store(stored);
  EXPECT_EQ(stored.actions, job.actions);
  EXPECT_TRUE(stored.executeActions);

  // A new job: no actions, the box unticked.
  page_.Load(JobDefinition{});
  // Loading an empty job clears the list and the box, so Store writes no actions and false.
  page_.Store(stored);
  EXPECT_TRUE(stored.actions.empty());
  EXPECT_FALSE(stored.executeActions);
  EXPECT_EQ(page_.listActions.ItemCount(), 0);
}

TEST_F(WizardActionsPageTest, AMixedListFromAnOldJobIsShownBeforeThenAfter) {
  // Rows stored after-first are shown with the before-action on top.
  LoadActions({ActionRow(kAfter, K::EndProgram), ActionRow(kBefore, K::CloseOutlook)});
  EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"S141", L"S206"}));
}

// One case of the editor test: the add command, the panel it must show, the panel's controls that
// must stay hidden, what the user types, and the row expected in the list.
struct PanelCase {
  const wchar_t* command;
  ActionPanel panel;
  std::vector<const Control*> (*hidden)(FormActions&);  // controls of the panel that stay hidden
  std::function<void(FormActions&)> type;
  JobAction row;
};

std::vector<const Control*> NoneHidden(FormActions&) { return {}; }
// An after-message has no cancel option.
std::vector<const Control*> CancelHidden(FormActions& e) { return {&e.checkCancel}; }
// Disconnecting needs only the drive letter, so path, user and password stay hidden.
std::vector<const Control*> OnlyLetterShown(FormActions& e) {
  return {&e.labelPath, &e.editPath, &e.labelUser, &e.editUser, &e.labelPassword, &e.editPassword};
}

std::vector<PanelCase> PanelCases() {
  // Where nothing is typed, as for the after-pause, the editor's default 30 is stored as "30
  // S169". A before-message offers cancel and stores "CANCEL"; an after-message does not.
  return {
      {L"Wiz6MenuBeforeRunFile", ActionPanel::File, NoneHidden,
       [](FormActions& e) {
         e.editFile.SetText(L"C:\\Tools\\sichern.exe");
         e.editParams.SetText(L"/still");
         // Ticking the wait box turns RunProgram into RunProgramAndWait.
         e.checkWait.SetChecked(true);
       },
       ActionRow(kBefore, K::RunProgramAndWait, L"C:\\Tools\\sichern.exe", L"/still")},
      {L"Wiz6MenuAfterRunFile", ActionPanel::File, NoneHidden,
       [](FormActions& e) { e.editFile.SetText(L"C:\\Tools\\fertig.exe"); },
       ActionRow(kAfter, K::RunProgram, L"C:\\Tools\\fertig.exe")},
      {L"Wiz6MenuBeforePause", ActionPanel::Pause, NoneHidden, [](FormActions& e) { e.editPause.SetText(L"45"); },
       ActionRow(kBefore, K::Pause, L"45 S169")},
      {L"Wiz6MenuAfterPause", ActionPanel::Pause, NoneHidden, [](FormActions&) {},
       ActionRow(kAfter, K::Pause, L"30 S169")},
      {L"Wiz6MenuBeforeMessage", ActionPanel::Message, NoneHidden,
       [](FormActions& e) { e.editMessage.SetText(L"Laufwerk einstecken"); },
       ActionRow(kBefore, K::ShowMessage, L"Laufwerk einstecken", L"CANCEL")},
      {L"Wiz6MenuAfterMessage", ActionPanel::Message, CancelHidden,
       [](FormActions& e) { e.editMessage.SetText(L"Fertig"); }, ActionRow(kAfter, K::ShowMessage, L"Fertig")},
      {L"Wiz6MenuAfterMailReport", ActionPanel::Report, NoneHidden,
       [](FormActions& e) {
         e.editRecipient.SetText(L"it@example.org");
         e.editSubject.SetText(L"Sicherung");
         e.editSender.SetText(L"pc@example.org");
         // The only-errors box stores "ACTIVE" in the last field.
         e.checkOnlyErrors.SetChecked(true);
       },
       ActionRow(kAfter, K::MailReport, L"it@example.org", L"Sicherung", L"pc@example.org", L"ACTIVE")},
      {L"Wiz6MenuAfterRunJob", ActionPanel::Job, NoneHidden, [](FormActions& e) { e.comboJob.Select(1); },
       ActionRow(kAfter, K::RunJob, L"Fotos")},
      {L"Wiz6MenuBeforeEndProcess", ActionPanel::Process, NoneHidden,
       [](FormActions& e) {
         e.editProcess.SetText(L"excel.exe");
         // The force box stores "ACTIVE", where the first test, without it, got "INACTIVE".
         e.checkForce.SetChecked(true);
       },
       ActionRow(kBefore, K::EndProcess, L"excel.exe", L"", L"", L"ACTIVE")},
      {L"Wiz6MenuAfterDisconnectDrive", ActionPanel::Network, OnlyLetterShown,
       [](FormActions& e) { e.editLetter.SetText(L"Y"); }, ActionRow(kAfter, K::DisconnectDrive, L"Y:")},
      {L"Wiz6MenuAfterSafelyRemove", ActionPanel::Drive, NoneHidden, [](FormActions& e) { e.comboDrive.Select(6); },
       ActionRow(kAfter, K::SafelyRemoveDrive, L"G:")},
  };
}

TEST_F(WizardActionsPageTest, EachPanelWritesItsRowAndReadsItBackWhenEdited) {
  for (const PanelCase& c : PanelCases()) {
    // The command names are ASCII, so each wide character narrows to one char for the trace.
    SCOPED_TRACE(testing::Message() << "command " << std::string(c.command, c.command + wcslen(c.command)));
    // Each case starts from an empty list, so the new row is always row 0.
    LoadActions({});
    ActionFields typed;
    std::optional<ActionPanel> shownPanel;
    std::vector<bool> hiddenShown;
    // Everything the editor shows is captured inside its modal loop, before OK closes it and
    // clears the fields.
    InEditor([&](FormActions& e) {
      shownPanel = e.ShownPanel();
      for (const Control* control : c.hidden(e)) hiddenShown.push_back(Shown(*control));
      c.type(e);
      typed = e.Fields();
      e.buttonOk.Click();
    });
    Command(c.command);
    ASSERT_EQ(page_.Actions().size(), 1u);
    EXPECT_EQ(page_.Actions()[0], c.row);
    EXPECT_EQ(shownPanel, c.panel);
    // Every control the case lists as hidden must be invisible.
    EXPECT_EQ(hiddenShown, std::vector<bool>(hiddenShown.size(), false));

    // Editing shows the same fields again; "Abbrechen" keeps the row.
    ActionFields shown;
    // Editing the row must show the typed fields and the same panel again, and Cancel must leave
    // the row unchanged.
    InEditor([&](FormActions& e) {
      shown = e.Fields();
      shownPanel = e.ShownPanel();
      e.buttonCancel.Click();
    });
    SelectOnly(0);
    ContextCommand(L"Wiz6MenuEdit");
    // The cancel option of an after-message is hidden: what it holds means nothing.
    if (c.hidden == CancelHidden) typed.offerCancel = shown.offerCancel;
    EXPECT_EQ(shown, typed);
    EXPECT_EQ(shownPanel, c.panel);
    EXPECT_EQ(page_.Actions()[0], c.row);
  }
}

TEST_F(WizardActionsPageTest, EditingByDoubleClickChangesTheRowInPlace) {
  LoadActions({ActionRow(kBefore, K::Pause, L"10 S169"), ActionRow(kAfter, K::EndProgram)});
  InEditor([](FormActions& e) {
    // The editor opens with the row's pause of 10, without its S169 suffix.
    EXPECT_EQ(e.editPause.Text(), L"10");
    e.editPause.SetText(L"90");
    e.buttonOk.Click();
  });
  SelectOnly(0);
  page_.listActions.onDoubleClick(0);
  EXPECT_EQ(page_.Actions()[0], ActionRow(kBefore, K::Pause, L"90 S169"));

  // A kind without parameters opens nothing.
  SelectOnly(1);
  page_.PrepareContextMenu();
  // EndProgram has no fields, so Edit is disabled and EditSelected opens no panel.
  EXPECT_FALSE(page_.ContextMenu().Find(L"Wiz6MenuEdit")->enabled);
  page_.EditSelected();
  EXPECT_FALSE(page_.Editor().ShownPanel().has_value());
}

TEST_F(WizardActionsPageTest, ACancelledEditorAddsNothingAndEveryCloseClearsTheFields) {
  LoadActions({});
  InEditor([](FormActions& e) {
    // Cancelling after typing adds no row.
    e.editPause.SetText(L"99");
    e.buttonCancel.Click();
  });
  Command(L"Wiz6MenuBeforePause");
  EXPECT_TRUE(page_.Actions().empty());

  InEditor([](FormActions& e) {
    e.editRecipient.SetText(L"a@b.c");
    e.checkOnlyErrors.SetChecked(true);
    // The pause field is not on the report panel, but it is typed too, to show that it is reset as
    // well.
    e.editPause.SetText(L"99");
    e.buttonOk.Click();
  });
  Command(L"Wiz6MenuAfterMailReport");
  FormActions& editor = page_.Editor();
  // After OK every field is back to empty, the pause is back to its default 30, and no panel is
  // shown.
  EXPECT_EQ(editor.Fields(), ActionFields{});
  EXPECT_EQ(editor.editPause.Text(), L"30");
  EXPECT_FALSE(editor.ShownPanel().has_value());
  EXPECT_FALSE(Shown(editor.editRecipient));
  EXPECT_FALSE(Shown(editor.editPause));
}

TEST_F(WizardActionsPageTest, TheEditorIsModalOnTopAndBorderless) {
  LONG_PTR style = 0;
  LONG_PTR exStyle = 0;
  bool ownerEnabled = true;
  bool firstFieldFocused = false;
  InEditor([&](FormActions& e) {
    style = GetWindowLongPtrW(e.Handle(), GWL_STYLE);
    exStyle = GetWindowLongPtrW(e.Handle(), GWL_EXSTYLE);
    // The host is disabled while the editor runs, and enabled again afterwards (checked below).
    ownerEnabled = IsWindowEnabled(host_.Handle()) != FALSE;
    // The job combo is the first field of the RunJob panel and must have the focus.
    firstFieldFocused = GetFocus() == e.comboJob.Handle();
    e.buttonCancel.Click();
  });
  Command(L"Wiz6MenuAfterRunJob");
  EXPECT_NE(exStyle & WS_EX_TOPMOST, 0);
  EXPECT_EQ(style & WS_CAPTION, 0);
  EXPECT_FALSE(ownerEnabled);
  EXPECT_TRUE(firstFieldFocused);
  EXPECT_TRUE(IsWindowEnabled(host_.Handle()));
}

TEST_F(WizardActionsPageTest, AnInvalidDriveLetterIsRefusedAndTheEditorStaysOpen) {
  LoadActions({ActionRow(kAfter, K::EndProgram)});
  struct Seen {
    bool running = false;
    bool red = false;
    std::wstring letter;
    bool letterFocused = false;
    int beeps = 0;
  };
  std::vector<Seen> seen;
  InEditor([&](FormActions& e) {
    // ConnectDrive opens with the title S228; DisconnectDrive below opens with S229.
    EXPECT_EQ(e.labelTitle.Text(), L"S228");
    // A digit, an empty field and a non-ASCII letter must each be refused.
    for (const wchar_t* bad : {L"1", L"", L"\u00C4"}) {
      e.editLetter.SetText(bad);
      e.editPath.SetText(L"\\\\nas\\daten");
      e.buttonOk.Click();
      // A snapshot after each attempt: still modal, caption red, letter cleared, where the focus
      // is, and the beep count so far.
      seen.push_back({e.IsModalRunning(), e.IsLetterCaptionRed(), e.editLetter.Text(),
                      GetFocus() == e.editLetter.Handle(), prompts_.beeps});
    }
    // Enter takes the same check.
    e.editLetter.SetText(L"#");
    // IDOK, as Enter sends it, runs the same letter check as the OK button.
    SendMessageW(e.Handle(), WM_COMMAND, IDOK, 0);
    seen.push_back({e.IsModalRunning(), e.IsLetterCaptionRed(), e.editLetter.Text(),
                    GetFocus() == e.editLetter.Handle(), prompts_.beeps});
    e.buttonCancel.Click();
  });
  Command(L"Wiz6MenuBeforeConnectDrive");
  ASSERT_EQ(seen.size(), 4u);
  for (std::size_t i = 0; i < seen.size(); ++i) {
    EXPECT_TRUE(seen[i].running) << i;
    EXPECT_TRUE(seen[i].red) << i;
    EXPECT_EQ(seen[i].letter, L"") << i;
    // One beep per refused attempt, so the counts are 1, 2, 3, 4.
    EXPECT_EQ(seen[i].beeps, static_cast<int>(i) + 1) << i;
  }
  // The focus is checked on the first attempt only.
  EXPECT_TRUE(seen[0].letterFocused);
  EXPECT_EQ(page_.Actions(), (std::vector<JobAction>{ActionRow(kAfter, K::EndProgram)}));
  EXPECT_FALSE(page_.Editor().IsLetterCaptionRed()) << "the caption is black again at the next opening";

  // A lower-case letter is accepted.
  InEditor([](FormActions& e) {
    EXPECT_EQ(e.labelTitle.Text(), L"S229");
    // A lower-case letter is accepted and kept lower-case, with a colon appended.
    e.editLetter.SetText(L"q");
    e.buttonOk.Click();
  });
  Command(L"Wiz6MenuAfterDisconnectDrive");
  EXPECT_EQ(page_.Actions().back(), ActionRow(kAfter, K::DisconnectDrive, L"q:"));
}

TEST_F(WizardActionsPageTest, TheNetworkPasswordIsStoredProtectedAndReadBackWhenEdited) {
  LoadActions({});
  const std::wstring password = L"Gel\u00E4nde-7";
  InEditor([&](FormActions& e) {
    EXPECT_TRUE(Shown(e.editPassword));
    // The password field masks its input.
    EXPECT_EQ(GetWindowLongPtrW(e.editPassword.Handle(), GWL_STYLE) & ES_PASSWORD, ES_PASSWORD);
    e.editLetter.SetText(L"Z");
    e.editPath.SetText(L"\\\\nas\\daten\\");
    e.editUser.SetText(L"backup");
    e.editPassword.SetText(password);
    e.buttonOk.Click();
  });
  Command(L"Wiz6MenuBeforeConnectDrive");
  ASSERT_EQ(page_.Actions().size(), 1u);
  const JobAction row = page_.Actions()[0];
  // Letter and path are combined in the file field as "Z: (path)"; the user goes into params and
  // the password into from.
  EXPECT_EQ(row.file, L"Z: (\\\\nas\\daten\\)");
  EXPECT_EQ(row.params, L"backup");
  // from must hold neither the plain password nor its scrambled form, yet ReadStoredPassword must
  // give the password back.
  EXPECT_EQ(row.from.find(password), std::wstring::npos);
  EXPECT_NE(row.from, EncodeStoredPassword(ToAnsi(password)));
  EXPECT_EQ(ReadStoredPassword(row.from), password);
  EXPECT_EQ(page_.listActions.ItemText(0, 1), L"Z: (\\\\nas\\daten\\)");

  // An action saved by an earlier version, with the scrambled password.
  LoadActions({ActionRow(kBefore, K::ConnectDrive, L"X: (\\\\alt\\f)", L"alt", EncodeStoredPassword("alt-pw"))});
  ActionFields shown;
  InEditor([&](FormActions& e) {
    // The editor must show the fields decoded from the old scrambled form.
    shown = e.Fields();
    e.buttonOk.Click();
  });
  SelectOnly(0);
  page_.EditSelected();
  EXPECT_EQ(shown.driveLetter, L"X");
  EXPECT_EQ(shown.remotePath, L"\\\\alt\\f");
  EXPECT_EQ(shown.user, L"alt");
  EXPECT_EQ(shown.password, L"alt-pw");
  // Saved again, it is stored protected.
  EXPECT_TRUE(page_.Actions()[0].from.starts_with(kProtectedPasswordPrefix));
  EXPECT_EQ(ReadStoredPassword(page_.Actions()[0].from), L"alt-pw");
}

TEST_F(WizardActionsPageTest, TheBrowseButtonPutsTheChosenFileIntoTheField) {
  // The scripted prompt answers the next file dialog with this path.
  prompts_.fileAnswers.push_back(L"D:\\Programme\\neu.exe");
  InEditor([](FormActions& e) {
    e.editFile.SetText(L"C:\\Tools\\alt.exe");
    e.buttonBrowseFile.Click();
    e.buttonOk.Click();
  });
  Command(L"Wiz6MenuAfterRunFile");
  ASSERT_EQ(prompts_.fileCalls.size(), 1u);
  // The dialog starts in the folder of the path already in the field.
  EXPECT_EQ(prompts_.fileCalls[0].start, L"C:\\Tools\\");
  EXPECT_EQ(page_.Actions().back().file, L"D:\\Programme\\neu.exe");
}

TEST_F(WizardActionsPageTest, TheAddButtonAndARightClickOpenTheirMenus) {
  LoadActions({ActionRow(kBefore, K::CloseOutlook), ActionRow(kBefore, K::Pause, L"5 S169")});
  // Pressed keys go to the foreground window's thread, so the host is brought to the front first.
  SetForegroundWindow(host_.Handle());
  // "Aktion vor Synchronisation", its submenu, "Outlook beenden" (the third command).
  g_menuKeys = {VK_DOWN, VK_RIGHT, VK_DOWN, VK_DOWN, VK_RETURN};
  // The button's popup menu runs its own loop, and the timer presses the keys from inside it.
  SetTimer(nullptr, 0, 100, &PressMenuKeys);
  page_.buttonAdd.Click();
  // With no after-actions, the new CloseOutlook goes to the end of the list.
  EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"S141", L"S207", L"S141"}));

  // "Nach oben" for the selected row.
  SelectOnly(1);
  // LVM_GETITEMRECT reads the wanted part from left, here the whole row.
  RECT row{LVIR_BOUNDS, 0, 0, 0};
  SendMessageW(page_.listActions.Handle(), LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&row));
  // A point inside row 1, turned into screen coordinates because WM_CONTEXTMENU carries those.
  POINT at{row.left + 20, row.top + 4};
  ClientToScreen(page_.listActions.Handle(), &at);
  g_menuKeys = {VK_DOWN, VK_RETURN};
  SetTimer(nullptr, 0, 100, &PressMenuKeys);
  // wParam names the list as the window clicked, so the page opens its row menu.
  SendMessageW(page_.Handle(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(page_.listActions.Handle()),
               MAKELPARAM(at.x, at.y));
  // Row 1 (S207) has moved up to row 0.
  EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"S207", L"S141", L"S141"}));
}

TEST_F(WizardActionsPageTest, TheShippedLanguageFilesTranslateThePageAndTheEditor) {
  // Uses the language files from the program folder, not test files.
  ProfileLanguageFiles files(ProgramDir());
  ASSERT_TRUE(files.Exists(L"english"));
  // Every caption, column, menu command and hint has its line.
  EXPECT_EQ(page_.Translate(files, L"english"), 28);
  EXPECT_EQ(page_.Editor().Translate(files, L"english"), 27);
  EXPECT_EQ(page_.buttonAdd.Text(), L"Add \u25BC");
  EXPECT_EQ(page_.listActions.ColumnCaption(0), L"Action type");
  EXPECT_EQ(page_.Editor().labelLetter.Text(), L"Drive:");
  EXPECT_EQ(page_.Editor().editPath.Hint(), L"Network path of the share (e.g. \\\\Server\\Share)");
  // Two kinds are named by their translated menu commands.
  LoadActions({ActionRow(kBefore, K::ShowMessage, L"Hallo"), ActionRow(kAfter, K::SafelyRemoveDrive, L"F:")});
  EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"Show message", L"Safely remove hardware"}));

  // The German file holds the built-in texts.
  EXPECT_EQ(page_.Translate(files, L"deutsch"), 28);
  EXPECT_EQ(page_.Editor().Translate(files, L"deutsch"), 27);
  EXPECT_EQ(page_.buttonAdd.Text(), L"Hinzuf\u00FCgen \u25BC");
  EXPECT_EQ(page_.AddActionMenu().Find(L"Wiz6MenuAfterReboot")->caption, L"Windows Reboot");
  EXPECT_EQ(page_.Editor().labelPauseNote.Text(),
            L"W\u00E4hrend der Wartezeit reagiert Mirrovantica verlangsamt auf Benutzeraktionen.");
  EXPECT_EQ(page_.Editor().editPassword.Hint(), L"Passwort des Benutzers; es wird verschl\u00FCsselt gespeichert");
}

}  // namespace
}  // namespace mv::test
