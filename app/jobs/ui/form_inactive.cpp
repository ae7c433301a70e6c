/*
 * Builds the deactivation dialog and turns its two radio buttons and its date field into an
 * InactiveAnswer. Ask creates the window on its first use and keeps it for later calls. Before
 * each showing it calls Reset, so the dialog always opens on "this session only" with the given
 * moment. It reads Choice only when OK ended the modal loop. Reset and Choice can also be called
 * on their own, which sets and reads the dialog's state without showing it.
 */
#include "app/jobs/ui/form_inactive.h"

namespace mv {

FormInactive::FormInactive()
    : ModalForm(L"FormInactive", {460, 280}, {460, 280}, Resizable::No),
      labelPrompt(*this, {.name = L"LabelInactive",
                          .design = {20, 16, 420, 36},
                          .text = L"Bitte geben Sie an, bis zu welchem Zeitpunkt die gew\u00E4hlten Auftr\u00E4ge "
                                  L"deaktiviert werden sollen."}),
      radioSession(*this, {.name = L"RadioSession", .design = {20, 62, 420, 22},
                           .text = L"Nur f\u00FCr aktuelle Sitzung deaktivieren"},
                   RadioGroup::Starts),
      labelSession(*this, {.name = L"LabelSession",
                           .design = {38, 86, 402, 52},
                           .text = L"Deaktiviert die gew\u00E4hlten Auftr\u00E4ge nur f\u00FCr die aktuelle "
                                   L"Programmsitzung. Die Auftr\u00E4ge werden beim n\u00E4chsten Programmstart "
                                   L"automatisch wieder aktiviert."}),
      radioUntil(*this, {.name = L"RadioUntil", .design = {20, 146, 420, 22},
                         .text = L"Bis zu vorgegebenem Zeitpunkt deaktivieren:"},
                 RadioGroup::Continues),
      dateUntil(*this, {.name = L"DateUntil", .design = {38, 172, 220, 26}}),
      buttonOk(*this, {.name = L"ButtonOk", .design = {230, 228, 100, 32}, .text = L"OK"}, FlatButtonKind::Flat),
      buttonCancel(*this, {.name = L"ButtonCancel", .design = {340, 228, 100, 32}, .text = L"Abbrechen"},
                   FlatButtonKind::Flat) {}

FormInactive::~FormInactive() { DestroyForm(); }

void FormInactive::OnCreated() {
  buttonOk.onClick = [this] { EndModal(ModalResult::Ok); };
  buttonCancel.onClick = [this] { EndModal(ModalResult::Cancel); };
}

void FormInactive::Reset(double now) {
  // Both buttons are set, not only one, so an "until" choice left over from the last showing is
  // cleared.
  radioSession.SetChecked(true);
  radioUntil.SetChecked(false);
  dateUntil.SetValue(now);
}

InactiveAnswer FormInactive::Choice() const {
  // The date is read only when "until" is chosen; the session choice carries 0 as its moment.
  if (radioUntil.IsChecked()) return {DeactivateChoice::Until, dateUntil.Value()};
  return {DeactivateChoice::ThisSession, 0};
}

std::optional<InactiveAnswer> FormInactive::Ask(HWND owner, double now) {
  // A window that cannot be created gives the same answer as a cancel.
  if (!Handle() && !Create(L"Mirrovantica", owner)) return std::nullopt;
  Reset(now);
  if (ShowModal(owner) != ModalResult::Ok) return std::nullopt;
  return Choice();
}

}  // namespace mv
