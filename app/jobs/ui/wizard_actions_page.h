#pragma once
// Page 6 of the job wizard: the job's action list and "Aktionen bei Abbruch
// durchführen". Actions are added through "Hinzufügen ▼" (one submenu for
// before, one for after the synchronisation), edited in FormActions, moved
// within their group, and removed with the context menu or the Delete key.
// All before-actions stand above all after-actions.

#include <memory>
#include <optional>
#include <vector>

#include "app/jobs/action_captions.h"
#include "app/jobs/action_list.h"
#include "app/jobs/ui/action_list_view.h"
#include "app/jobs/ui/form_actions.h"
#include "app/jobs/ui/wizard_context.h"
#include "app/jobs/ui/wizard_page.h"
#include "common/ui/controls.h"
#include "common/ui/flat_button.h"
#include "common/ui/popup_menu.h"

namespace mv {

class WizardActionsPage : public WizardPage {
 public:
  explicit WizardActionsPage(WizardContext& context);
  ~WizardActionsPage() override;

  void Load(const JobDefinition& job) override;
  void Store(JobDefinition& job) const override;

  // The rows in list order.
  const std::vector<JobAction>& Actions() const { return actions_; }
  // "Hinzufügen ▼" and the list's context menu; PrepareContextMenu sets the
  // context menu's states for the selection.
  PopupMenu& AddActionMenu() { return addMenu_; }
  PopupMenu& ContextMenu() { return contextMenu_; }
  void PrepareContextMenu();
  // The action editor, created on first use.
  FormActions& Editor();

  // Adds an action of `kind` at `time`; kinds with parameters go through the
  // editor first and are added only after its "OK".
  void AddAction(ActionTime time, ActionKind kind);
  void MoveSelected(MoveDirection direction);
  void RemoveSelected();
  // Reopens the editor for the selected row when its kind has parameters.
  void EditSelected();

  ActionListView listActions;
  FlatButton buttonAdd;
  CheckBox checkExecuteActions;

 protected:
  void OnCreated() override;
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // Shows the rows anew and selects `selected`.
  void ShowActions(std::optional<std::size_t> selected);
  std::optional<std::size_t> FirstSelected() const;
  ActionMenuCaptions MenuCaptions();
  std::wstring Caption(ActionKind kind) { return ActionCaption(kind, context_.strings, MenuCaptions()); }
  void ShowAddMenu();
  void ShowContextMenu(LPARAM screenPoint);
  HWND Owner() const { return GetAncestor(Handle(), GA_ROOT); }

  WizardContext& context_;
  std::vector<JobAction> actions_;
  PopupMenu addMenu_;
  PopupMenu contextMenu_;
  std::unique_ptr<FormActions> editor_;
};

}  // namespace mv
