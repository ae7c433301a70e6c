/*
 * Asks for a group's new name in a single edit field and returns the text only when OK closed the
 * dialog. The window is created on the first Ask and reused after that.
 */
#include "app/jobs/ui/form_rename_group.h"

namespace mv {

FormRenameGroup::FormRenameGroup()
    : ModalForm(L"FormRenameGroup", {400, 170}, {400, 170}, Resizable::No),
      labelTitle(*this, {.name = L"LabelTitle", .design = {20, 12, 360, 30}, .text = L"Gruppe umbenennen"}),
      labelPrompt(*this, {.name = L"LabelPrompt", .design = {20, 48, 360, 20},
                          .text = L"Bitte geben Sie den neuen Namen der Gruppe ein:"}),
      editName(*this, {.name = L"EditName", .design = {20, 72, 360, 24}}),
      buttonOk(*this, {.name = L"ButtonOk", .design = {170, 120, 100, 32}, .text = L"OK"}, FlatButtonKind::Flat),
      buttonCancel(*this, {.name = L"ButtonCancel", .design = {280, 120, 100, 32}, .text = L"Abbrechen"},
                   FlatButtonKind::Flat) {}

FormRenameGroup::~FormRenameGroup() { DestroyForm(); }

void FormRenameGroup::OnCreated() {
  buttonOk.onClick = [this] { EndModal(ModalResult::Ok); };
  buttonCancel.onClick = [this] { EndModal(ModalResult::Cancel); };
}

std::optional<std::wstring> FormRenameGroup::Ask(HWND owner) {
  if (!Handle() && !Create(L"Mirrovantica", owner)) return std::nullopt;
  // Each call empties the field and gives it the focus, so a name typed on an earlier call is not
  // offered again.
  editName.SetText(L"");
  SetFocus(editName.Handle());
  // Any ending other than OK, and a failed creation above, returns nothing.
  if (ShowModal(owner) != ModalResult::Ok) return std::nullopt;
  return editName.Text();
}

}  // namespace mv
