/*
 * Builds page 6, the job's action list. actions_ holds the rows: Load copies the job's actions and
 * groups them by time, and each add, move, remove or edit changes actions_ and then rebuilds the
 * whole list through ShowActions with the row to select. Kinds that have a parameter panel go
 * through the FormActions editor, which is created on first use; kinds without one are added
 * directly and cannot be edited. Store writes actions_ and the abort checkbox back into the job.
 */
#include "app/jobs/ui/wizard_actions_page.h"

#include <windowsx.h>

namespace mv {
namespace {

// Design widths of the caption and details columns.
constexpr int kCaptionColumnDesignPx = 240;
constexpr int kDetailsColumnDesignPx = 450;

// The menu commands that name two kinds in the list.
constexpr wchar_t kMenuBeforeMessage[] = L"Wiz6MenuBeforeMessage";
// MenuCaptions reads these two entries' current captions and hands them to ActionCaption.
constexpr wchar_t kMenuAfterSafelyRemove[] = L"Wiz6MenuAfterSafelyRemove";

// Builds a menu entry from its name, caption and optional children.
MenuItem Item(const wchar_t* name, const wchar_t* caption, std::vector<MenuItem> children = {}) {
  return {.name = name, .caption = caption, .children = std::move(children)};
}

}  // namespace

// Both menus are built in the member initialisers, so the constructor body can wire their commands
// before any window exists.
WizardActionsPage::WizardActionsPage(WizardContext& context)
    : listActions(*this, {.name = L"Wiz6ListActions", .design = {20, 56, 720, 404}, .anchors = Anchors::All}),
      buttonAdd(*this, {.name = L"Wiz6ButtonAdd", .design = {20, 16, 160, 30}, .text = L"Hinzuf\u00FCgen \u25BC"},
                FlatButtonKind::Flat),
      checkExecuteActions(*this, {.name = L"Wiz6CheckExecuteActions",
                                  .design = {20, 474, 720, 22},
                                  .text = L"Aktionen bei Abbruch durchf\u00FChren",
                                  .anchors = Anchors::BottomLeft}),
      context_(context),
      addMenu_({
          Item(L"Wiz6MenuBefore", L"Aktion vor Synchronisation",
               {Item(L"Wiz6MenuBeforeRunFile", L"Datei ausf\u00FChren"),
                Item(L"Wiz6MenuBeforeEndProcess", L"Prozess beenden"),
                Item(L"Wiz6MenuBeforeCloseOutlook", L"Outlook beenden"), Item(L"Wiz6MenuBeforePause", L"Pausieren"),
                Item(kMenuBeforeMessage, L"Meldung anzeigen"),
                Item(L"Wiz6MenuBeforeConnectDrive", L"Netzlaufwerk verbinden")}),
          Item(L"Wiz6MenuAfter", L"Aktion nach Synchronisation",
               {Item(L"Wiz6MenuAfterRunFile", L"Datei ausf\u00FChren"),
                Item(L"Wiz6MenuAfterStartOutlook", L"Outlook starten"),
                Item(L"Wiz6MenuAfterRunJob", L"Auftrag durchf\u00FChren"), Item(L"Wiz6MenuAfterPause", L"Pausieren"),
                Item(L"Wiz6MenuAfterMessage", L"Meldung anzeigen"),
                Item(L"Wiz6MenuAfterMailReport", L"Report senden (E-Mail)"),
                Item(L"Wiz6MenuAfterDisconnectDrive", L"Netzlaufwerk trennen"),
                Item(kMenuAfterSafelyRemove, L"Hardware sicher entfernen"),
                Item(L"Wiz6MenuAfterReboot", L"Windows Reboot"), Item(L"Wiz6MenuAfterShutdown", L"Windows Shutdown"),
                Item(L"Wiz6MenuAfterStandby", L"Windows Standby"), Item(L"Wiz6MenuAfterQuit", L"Programm beenden")}),
      }),
      contextMenu_({
          Item(L"Wiz6MenuMoveUp", L"Nach oben"),
          Item(L"Wiz6MenuMoveDown", L"Nach unten"),
          Item(L"Wiz6MenuRemove", L"Entfernen"),
          Item(L"Wiz6MenuEdit", L"Bearbeiten"),
      }) {
  AddMenu(addMenu_);
  AddMenu(contextMenu_);
  struct Command {
    const wchar_t* name;
    ActionTime time;
    ActionKind kind;
  };
  // Maps each add-menu entry to the time and kind it adds; every name here must be an entry of
  // addMenu_, since Find's result is dereferenced directly.
  const Command commands[] = {
      {L"Wiz6MenuBeforeRunFile", ActionTime::Before, ActionKind::RunProgram},
      {L"Wiz6MenuBeforeEndProcess", ActionTime::Before, ActionKind::EndProcess},
      {L"Wiz6MenuBeforeCloseOutlook", ActionTime::Before, ActionKind::CloseOutlook},
      {L"Wiz6MenuBeforePause", ActionTime::Before, ActionKind::Pause},
      {kMenuBeforeMessage, ActionTime::Before, ActionKind::ShowMessage},
      {L"Wiz6MenuBeforeConnectDrive", ActionTime::Before, ActionKind::ConnectDrive},
      {L"Wiz6MenuAfterRunFile", ActionTime::After, ActionKind::RunProgram},
      {L"Wiz6MenuAfterStartOutlook", ActionTime::After, ActionKind::StartOutlook},
      {L"Wiz6MenuAfterRunJob", ActionTime::After, ActionKind::RunJob},
      {L"Wiz6MenuAfterPause", ActionTime::After, ActionKind::Pause},
      {L"Wiz6MenuAfterMessage", ActionTime::After, ActionKind::ShowMessage},
      {L"Wiz6MenuAfterMailReport", ActionTime::After, ActionKind::MailReport},
      {L"Wiz6MenuAfterDisconnectDrive", ActionTime::After, ActionKind::DisconnectDrive},
      {kMenuAfterSafelyRemove, ActionTime::After, ActionKind::SafelyRemoveDrive},
      {L"Wiz6MenuAfterReboot", ActionTime::After, ActionKind::RestartWindows},
      {L"Wiz6MenuAfterShutdown", ActionTime::After, ActionKind::ShutDownWindows},
      {L"Wiz6MenuAfterStandby", ActionTime::After, ActionKind::Standby},
      {L"Wiz6MenuAfterQuit", ActionTime::After, ActionKind::EndProgram},
  };
  for (const Command& c : commands) {
    // Time and kind are captured by value, as commands is a local array that ends with the
    // constructor.
    addMenu_.Find(c.name)->onClick = [this, time = c.time, kind = c.kind] { AddAction(time, kind); };
  }
  contextMenu_.Find(L"Wiz6MenuMoveUp")->onClick = [this] { MoveSelected(MoveDirection::Up); };
  contextMenu_.Find(L"Wiz6MenuMoveDown")->onClick = [this] { MoveSelected(MoveDirection::Down); };
  contextMenu_.Find(L"Wiz6MenuRemove")->onClick = [this] { RemoveSelected(); };
  contextMenu_.Find(L"Wiz6MenuEdit")->onClick = [this] { EditSelected(); };
}

WizardActionsPage::~WizardActionsPage() { DestroyForm(); }

// The columns can only be added once the list window exists.
void WizardActionsPage::OnCreated() {
  listActions.AddColumn(L"Aktionsart", kCaptionColumnDesignPx);
  listActions.AddColumn(L"Details", kDetailsColumnDesignPx);
  // A double click beside the rows edits nothing.
  listActions.onDoubleClick = [this](int item) {
    if (item >= 0) EditSelected();
  };
  // The Delete key removes every selected row, not only the first.
  listActions.onDeleteKey = [this] { RemoveSelected(); };
  buttonAdd.onClick = [this] { ShowAddMenu(); };
}

// The copied actions are grouped by time before they are shown, so before-actions stand above
// after-actions whatever their stored order; no row is selected afterwards.
void WizardActionsPage::Load(const JobDefinition& job) {
  actions_ = job.actions;
  GroupActionsByTime(actions_);
  checkExecuteActions.SetChecked(job.executeActions);
  ShowActions(std::nullopt);
}

void WizardActionsPage::Store(JobDefinition& job) const {
  job.actions = actions_;
  job.executeActions = checkExecuteActions.IsChecked();
}

// Reads the current captions of the two entries, so the list follows the menu's current captions.
ActionMenuCaptions WizardActionsPage::MenuCaptions() {
  return {addMenu_.Find(kMenuBeforeMessage)->caption, addMenu_.Find(kMenuAfterSafelyRemove)->caption};
}

// Rebuilds every row from actions_, so row i always shows actions_[i]; FirstSelected,
// MoveSelected, EditSelected and RemoveSelected use list rows as indices into actions_ because of
// this.
void WizardActionsPage::ShowActions(std::optional<std::size_t> selected) {
  listActions.Clear();
  const ActionMenuCaptions menu = MenuCaptions();
  for (const JobAction& action : actions_) {
    const int row = listActions.AddItem(ActionCaption(action.kind, context_.strings, menu));
    listActions.SetItemText(row, 1, ActionDetailsText(action));
    listActions.SetTimeIcon(row, action.time);
  }
  if (selected) listActions.Select(static_cast<int>(*selected));
}

// Move, edit and the context menu act only on the first row SelectedItems returns; nothing when no
// row is selected.
std::optional<std::size_t> WizardActionsPage::FirstSelected() const {
  const std::vector<int> selected = listActions.SelectedItems();
  if (selected.empty()) return std::nullopt;
  return static_cast<std::size_t>(selected.front());
}

// The editor is owned by the root window. When Create reports failure the object is still kept and
// returned, without translation; translation also needs context_.translate.
FormActions& WizardActionsPage::Editor() {
  if (!editor_) {
    editor_ = std::make_unique<FormActions>(context_);
    if (editor_->Create(L"Mirrovantica", Owner()) && context_.translate) context_.translate(*editor_);
  }
  return *editor_;
}

// Kinds without a panel are added with only their time and kind; for the others a cancelled editor
// adds nothing. InsertAction returns the row the action landed on, and that row is selected.
void WizardActionsPage::AddAction(ActionTime time, ActionKind kind) {
  JobAction action;
  action.time = time;
  action.kind = kind;
  if (PanelOfKind(kind)) {
    const std::optional<JobAction> written = Editor().AskNew(Owner(), time, kind, Caption(kind));
    if (!written) return;
    action = *written;
  }
  const std::size_t row = InsertAction(actions_, std::move(action));
  ShowActions(row);
}

// MoveAction returns the new row, or nothing when the move is not possible; then the list is left
// as it is.
void WizardActionsPage::MoveSelected(MoveDirection direction) {
  const std::optional<std::size_t> row = FirstSelected();
  if (!row) return;
  if (const std::optional<std::size_t> moved = MoveAction(actions_, *row, direction)) ShowActions(moved);
}

// Erases from the highest index down, so an erasure never shifts an index still to be erased: with
// rows 1 and 3 selected, 3 goes first, then 1. This relies on SelectedItems listing rows in
// ascending order.
void WizardActionsPage::RemoveSelected() {
  const std::vector<int> selected = listActions.SelectedItems();
  if (selected.empty()) return;
  for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
    actions_.erase(actions_.begin() + *it);
  }
  ShowActions(std::nullopt);
}

// Rows whose kind has no panel cannot be edited; a cancelled editor keeps the action, otherwise it
// is replaced in place and stays selected.
void WizardActionsPage::EditSelected() {
  const std::optional<std::size_t> row = FirstSelected();
  if (!row || !PanelOfKind(actions_[*row].kind)) return;
  const std::optional<JobAction> written = Editor().AskEdit(Owner(), actions_[*row], Caption(actions_[*row].kind));
  if (!written) return;
  actions_[*row] = *written;
  ShowActions(row);
}

// With no selection every entry is disabled; the move entries also need CanMoveAction, and Edit
// needs a kind with a panel.
void WizardActionsPage::PrepareContextMenu() {
  const std::optional<std::size_t> row = FirstSelected();
  contextMenu_.Find(L"Wiz6MenuMoveUp")->enabled = row && CanMoveAction(actions_, *row, MoveDirection::Up);
  contextMenu_.Find(L"Wiz6MenuMoveDown")->enabled = row && CanMoveAction(actions_, *row, MoveDirection::Down);
  contextMenu_.Find(L"Wiz6MenuRemove")->enabled = row.has_value();
  contextMenu_.Find(L"Wiz6MenuEdit")->enabled = row && PanelOfKind(actions_[*row].kind).has_value();
}

// Opens the menu at the button's bottom-left corner in screen coordinates.
void WizardActionsPage::ShowAddMenu() {
  RECT button{};
  GetWindowRect(buttonAdd.Handle(), &button);
  addMenu_.ShowAt(Handle(), {button.left, button.bottom});
}

void WizardActionsPage::ShowContextMenu(LPARAM screenPoint) {
  POINT at{GET_X_LPARAM(screenPoint), GET_Y_LPARAM(screenPoint)};
  // From the keyboard: at the selected row, or the list's corner.
  if (screenPoint == -1) {
    RECT area{};
    const std::optional<std::size_t> row = FirstSelected();
    if (row) {
      // LVM_GETITEMRECT reads the part to measure from left, so LVIR_BOUNDS goes there before the
      // call; the result is in the list's client coordinates.
      area.left = LVIR_BOUNDS;
      SendMessageW(listActions.Handle(), LVM_GETITEMRECT, *row, reinterpret_cast<LPARAM>(&area));
    }
    // With no selection area stays all zero, so the menu opens at the list's top-left corner.
    at = {area.left, area.bottom};
    ClientToScreen(listActions.Handle(), &at);
  }
  PrepareContextMenu();
  contextMenu_.ShowAt(Handle(), at);
}

// WM_CONTEXTMENU carries the clicked window in wParam; only the action list's own menu is handled
// here, everything else goes to the base page.
LRESULT WizardActionsPage::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CONTEXTMENU && reinterpret_cast<HWND>(wParam) == listActions.Handle()) {
    ShowContextMenu(lParam);
    return 0;
  }
  return WizardPage::OnMessage(message, wParam, lParam);
}

}  // namespace mv
