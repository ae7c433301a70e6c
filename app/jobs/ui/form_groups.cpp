/*
 * Lets the user pick an existing group or type a new group name in an editable combo.
 * GroupNameCombo cleans each edit with RejectForbiddenGroupChar and restores the caret. FormGroups
 * refills the list on every Ask and returns the combo's text after OK.
 */
#include "app/jobs/ui/form_groups.h"

#include "app/jobs/group_name.h"

namespace mv {

void GroupNameCombo::OnCommand(WORD notifyCode) {
  // Cleaning runs before the base handler sees the notification.
  if (notifyCode == CBN_EDITCHANGE) RejectForbiddenChars();
  ComboBox::OnCommand(notifyCode);
}

void GroupNameCombo::RejectForbiddenChars() {
  DWORD caret = 0;
  // The selection start, written through wParam, serves as the caret position.
  SendMessageW(Handle(), CB_GETEDITSEL, reinterpret_cast<WPARAM>(&caret), 0);
  const std::optional<TypedGroupName> cleaned = RejectForbiddenGroupChar(Text(), caret);
  if (!cleaned) return;
  SetText(cleaned->text);
  const auto at = static_cast<WORD>(cleaned->caret);
  // Start and end are set to the same position, which leaves a bare caret. The WORD cast limits it
  // to 65535.
  SendMessageW(Handle(), CB_SETEDITSEL, 0, MAKELPARAM(at, at));
  if (beep) beep();
}

FormGroups::FormGroups()
    : ModalForm(L"FormGroups", {440, 180}, {440, 180}, Resizable::No),
      labelPrompt(*this, {.name = L"LabelGroups",
                          .design = {20, 16, 400, 52},
                          .text = L"Bitte w\u00E4hlen Sie eine Gruppe, der der Auftrag zugewiesen werden soll oder "
                                  L"geben Sie eine neue Gruppenbezeichnung ein."}),
      comboGroups(*this, {.name = L"ComboGroups", .design = {20, 76, 400, 200}, .textSource = TextSource::Program}),
      buttonOk(*this, {.name = L"ButtonOk", .design = {210, 128, 100, 32}, .text = L"OK"}, FlatButtonKind::Flat),
      buttonCancel(*this, {.name = L"ButtonCancel", .design = {320, 128, 100, 32}, .text = L"Abbrechen"},
                   FlatButtonKind::Flat) {}

FormGroups::~FormGroups() { DestroyForm(); }

void FormGroups::OnCreated() {
  buttonOk.onClick = [this] { EndModal(ModalResult::Ok); };
  buttonCancel.onClick = [this] { EndModal(ModalResult::Cancel); };
}

void FormGroups::Fill(const std::vector<std::wstring>& groups) {
  comboGroups.Clear();
  for (const std::wstring& group : groups) comboGroups.AddItem(group);
  // Empties the edit part so that no earlier name stays as the answer.
  comboGroups.SetText(L"");
}

std::optional<std::wstring> FormGroups::Ask(HWND owner, const std::vector<std::wstring>& groups) {
  if (!Handle() && !Create(L"Mirrovantica", owner)) return std::nullopt;
  Fill(groups);
  SetFocus(comboGroups.Handle());
  if (ShowModal(owner) != ModalResult::Ok) return std::nullopt;
  // The result can be a listed group, a new name or an empty string.
  return comboGroups.Text();
}

}  // namespace mv
