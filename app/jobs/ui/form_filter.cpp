/*
 * Shows a fixed dialog of four example masks beside their explanations and returns the one mask
 * typed into the edit field. Ask creates the window on first use and empties the field on every
 * call.
 */
#include "app/jobs/ui/form_filter.h"

namespace mv {

namespace {

// Rows start below the prompt, which ends at 56, and are 36 design units apart.
constexpr int kExampleTop = 64;
constexpr int kExampleRow = 36;

// Each row keeps a 4-unit gap: row 3 spans 172 to 204, above the edit field at 216. Explanations
// start 6 units right of the 120-wide example.
PixelRect ExampleRect(int row) { return {20, kExampleTop + row * kExampleRow, 120, kExampleRow - 4}; }
PixelRect ExplanationRect(int row) { return {146, kExampleTop + row * kExampleRow, 314, kExampleRow - 4}; }

}  // namespace

FormFilter::FormFilter()
    : ModalForm(L"FormFilter", {480, 316}, {480, 316}, Resizable::No),
      labelPrompt(*this, {.name = L"LabelPrompt",
                          .design = {20, 16, 440, 40},
                          .text = L"Bitte geben Sie einen Filterwert unter Ber\u00FCcksichtigung der Filterregeln ein."}),
      labelExampleExt(*this, {.name = L"LabelExampleExt", .design = ExampleRect(0), .text = L"*.txt"}),
      labelExplainExt(*this, {.name = L"LabelExplainExt",
                              .design = ExplanationRect(0),
                              .text = L"Filtert alle Dateien mit dem Dateiformat .txt"}),
      labelExampleFolder(*this, {.name = L"LabelExampleFolder", .design = ExampleRect(1), .text = L"\\folder\\*.*"}),
      labelExplainFolder(*this, {.name = L"LabelExplainFolder",
                                 .design = ExplanationRect(1),
                                 .text = L"Filtert alle Dateien im Ordner \\folder\\"}),
      labelExampleName(*this, {.name = L"LabelExampleName", .design = ExampleRect(2), .text = L"\\folder\\file.*"}),
      labelExplainName(*this, {.name = L"LabelExplainName",
                               .design = ExplanationRect(2),
                               .text = L"Filtert alle Dateien im Ordner \\folder\\ mit dem Dateinamen file und "
                                       L"beliebigem Dateiformat"}),
      labelExampleText(*this, {.name = L"LabelExampleText", .design = ExampleRect(3), .text = L"filter"}),
      labelExplainText(*this, {.name = L"LabelExplainText",
                               .design = ExplanationRect(3),
                               .text = L"Filtert alle Dateien/Ordner, die den Wert filter enthalten"}),
      editFilter(*this, {.name = L"EditFilter", .design = {20, 216, 440, 24}}),
      buttonOk(*this, {.name = L"ButtonOk", .design = {250, 264, 100, 32}, .text = L"OK"}, FlatButtonKind::Flat),
      buttonCancel(*this, {.name = L"ButtonCancel", .design = {360, 264, 100, 32}, .text = L"Abbrechen"},
                   FlatButtonKind::Flat) {}

FormFilter::~FormFilter() { DestroyForm(); }

// Only the buttons are wired here. The field is reset in Ask instead.
void FormFilter::OnCreated() {
  buttonOk.onClick = [this] { EndModal(ModalResult::Ok); };
  buttonCancel.onClick = [this] { EndModal(ModalResult::Cancel); };
}

std::optional<std::wstring> FormFilter::Ask(HWND owner) {
  // A window that cannot be created counts as a cancel.
  if (!Handle() && !Create(L"Mirrovantica", owner)) return std::nullopt;
  editFilter.SetText(L"");
  SetFocus(editFilter.Handle());
  // Any result but OK, closing included, gives nothing. OK returns the text even when it is empty.
  if (ShowModal(owner) != ModalResult::Ok) return std::nullopt;
  return editFilter.Text();
}

}  // namespace mv
