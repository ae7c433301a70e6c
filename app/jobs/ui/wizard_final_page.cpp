/*
 * Builds the wizard's last page and moves the name, group, preview, hotkey, semi-automatic,
 * high-speed and report settings between a JobDefinition and its controls. Load fills the
 * controls, Store reads them back, and CheckBeforeSave refuses an empty name. User edits of the
 * name go through OnNameTyped, which strips refused characters and restores the caret; NameChanged
 * then clears the red caption and calls onNameChanged. settingName_ keeps the page's own SetText
 * calls from counting as typing, and nameCaptionRed_ is read by OnMessage when the label is
 * painted.
 */
#include "app/jobs/ui/wizard_final_page.h"

#include <algorithm>
#include <vector>

#include "app/jobs/hotkey_text.h"
#include "app/jobs/job_name.h"

namespace mv {

namespace {

// Text colour of the name caption while an empty name is refused; OnMessage uses it only while
// nameCaptionRed_ is set.
constexpr COLORREF kRefusedCaption = RGB(0xE0, 0x00, 0x00);

// Keys of the hotkey field that lie in the extended part of the keyboard
// (the block between the letters and the number pad, and its divide key).
bool IsExtendedKey(std::uint8_t key) {
  return (key >= VK_PRIOR && key <= VK_DOWN) || key == VK_INSERT || key == VK_DELETE || key == VK_DIVIDE;
}

// Packs a combination into the hotkey control's value, with the virtual key in the low byte and
// HOTKEYF_ flags in the high byte. For example, Ctrl+Shift+Home gives VK_HOME low and
// HOTKEYF_CONTROL|HOTKEYF_SHIFT|HOTKEYF_EXT high; EXT is added because Home lies in
// IsExtendedKey's range.
WORD FieldValue(const HotkeyCombination& combination) {
  BYTE modifiers = 0;
  if (combination.shift) modifiers |= HOTKEYF_SHIFT;
  if (combination.ctrl) modifiers |= HOTKEYF_CONTROL;
  if (combination.alt) modifiers |= HOTKEYF_ALT;
  if (IsExtendedKey(combination.virtualKey)) modifiers |= HOTKEYF_EXT;
  return MAKEWORD(combination.virtualKey, modifiers);
}

// Reverse of FieldValue. HOTKEYF_EXT is dropped because the combination has no member for it and
// FieldValue derives it again from the key. A value of 0 gives key 0 with no modifiers.
HotkeyCombination CombinationOf(WORD fieldValue) {
  const BYTE modifiers = HIBYTE(fieldValue);
  return {.virtualKey = LOBYTE(fieldValue),
          .shift = (modifiers & HOTKEYF_SHIFT) != 0,
          .ctrl = (modifiers & HOTKEYF_CONTROL) != 0,
          .alt = (modifiers & HOTKEYF_ALT) != 0};
}

ControlSpec Box(const wchar_t* name, int left, int top, const wchar_t* caption) {
  return {.name = name, .design = {left, top, 500, 22}, .text = caption};
}

}  // namespace

WizardFinalPage::WizardFinalPage(WizardContext& context)
    : labelName(*this, {.name = L"Wiz7LabelName", .design = {24, 20, 460, 20}, .text = L"Auftragsbezeichnung"}),
      editName(*this, {.name = L"Wiz7EditName", .design = {24, 42, 460, 26}, .textSource = TextSource::Program}),
      labelGroup(*this, {.name = L"Wiz7LabelGroup", .design = {24, 84, 460, 20}, .text = L"Auftragsgruppe (optional)"}),
      comboGroup(*this, {.name = L"Wiz7ComboGroup", .design = {24, 106, 460, 200}, .textSource = TextSource::Program}),
      checkPreview(*this, Box(L"Wiz7CheckPreview", 24, 152, L"Vorschau anzeigen")),
      checkHotkey(*this, Box(L"Wiz7CheckHotkey", 24, 180, L"Hotkey zuweisen")),
      labelHotkey(*this, {.name = L"Wiz7LabelHotkey", .design = {48, 210, 160, 20}, .text = L"Tastenkombination:"}),
      fieldHotkey(*this, {.name = L"Wiz7FieldHotkey", .design = {212, 206, 200, 26}}),
      checkConfirm(*this, Box(L"Wiz7CheckConfirm", 24, 248, L"Halbautomatische Durchf\u00FChrung")),
      checkHighspeed(*this, Box(L"Wiz7CheckHighspeed", 24, 276, L"HIGHSPEED-Synchronisation")),
      labelReport(*this, {.name = L"Wiz7LabelReport", .design = {24, 318, 460, 20}, .text = L"Reportanzeige"}),
      radioReportAlways(*this, Box(L"Wiz7RadioReportAlways", 40, 342, L"Immer anzeigen"), RadioGroup::Starts),
      radioReportOnWarnings(*this,
                            Box(L"Wiz7RadioReportOnWarnings", 40, 368, L"Bei Warnungen && Abbr\u00FCchen anzeigen"),
                            RadioGroup::Continues),
      radioReportOnCancel(*this, Box(L"Wiz7RadioReportOnCancel", 40, 394, L"Nur bei Abbr\u00FCchen anzeigen"),
                          RadioGroup::Continues),
      radioReportNever(*this, Box(L"Wiz7RadioReportNever", 40, 420, L"Nie anzeigen"), RadioGroup::Continues),
      context_(context) {}

WizardFinalPage::~WizardFinalPage() { DestroyForm(); }

void WizardFinalPage::OnCreated() {
  editName.onChange = [this] { OnNameTyped(); };
  comboGroup.beep = [this] { context_.prompts.Beep(); };
  checkHotkey.onToggle = [this](bool checked) { fieldHotkey.SetEnabled(checked); };
}

void WizardFinalPage::Load(const JobDefinition& job) {
  // A stored name is shown as it is, even one the typing rule would refuse.
  settingName_ = true;
  // settingName_ makes OnNameTyped return at once, so the stored name or the new-job string is
  // neither cleaned nor beeped at.
  editName.SetText(job.name.empty() ? context_.strings.Str(Msg::NewJobName) : job.name);
  settingName_ = false;
  SetNameCaptionRed(false);
  // Called directly because OnNameTyped ignored this change, so onNameChanged still learns the
  // loaded name.
  NameChanged();
  FillGroups(job.group);
  checkPreview.SetChecked(job.preview);
  checkHotkey.SetChecked(job.hotkey);
  const std::optional<HotkeyCombination> combination = ParseHotkeyText(job.hotkeyCombi);
  // A combination text that does not parse leaves the field at 0, meaning no key.
  fieldHotkey.SetValue(combination ? FieldValue(*combination) : 0);
  fieldHotkey.SetEnabled(job.hotkey);
  checkConfirm.SetChecked(job.confirm);
  checkHighspeed.SetChecked(job.highspeedSync);
  radioReportAlways.SetChecked(job.showReport == ReportDisplay::Always);
  radioReportOnWarnings.SetChecked(job.showReport == ReportDisplay::OnWarnings);
  radioReportOnCancel.SetChecked(job.showReport == ReportDisplay::OnCancel);
  radioReportNever.SetChecked(job.showReport == ReportDisplay::Never);
}

void WizardFinalPage::Store(JobDefinition& job) const {
  job.name = editName.Text();
  job.group = comboGroup.Text();
  job.preview = checkPreview.IsChecked();
  job.hotkey = checkHotkey.IsChecked();
  // The combination is written even while the hotkey box is cleared, so the key is kept.
  job.hotkeyCombi = HotkeyText(CombinationOf(fieldHotkey.Value()));
  job.confirm = checkConfirm.IsChecked();
  job.highspeedSync = checkHighspeed.IsChecked();
  // Always is the fallback, also when no button is checked.
  job.showReport = radioReportOnWarnings.IsChecked() ? ReportDisplay::OnWarnings
                   : radioReportOnCancel.IsChecked() ? ReportDisplay::OnCancel
                   : radioReportNever.IsChecked()    ? ReportDisplay::Never
                                                     : ReportDisplay::Always;
}

bool WizardFinalPage::CheckBeforeSave() {
  if (!editName.Text().empty()) return true;
  SetNameCaptionRed(true);
  SetFocus(editName.Handle());
  return false;
}

// The names of the job list's groups, each once, and the job's group as the text.
void WizardFinalPage::FillGroups(const std::wstring& group) {
  comboGroup.Clear();
  std::vector<std::wstring> listed;
  // Without a groupNames source the list stays empty. The linear find keeps the first occurrence
  // and the source order, so A, B, A lists A, B.
  for (const std::wstring& name : context_.groupNames ? context_.groupNames() : std::vector<std::wstring>{}) {
    if (std::find(listed.begin(), listed.end(), name) != listed.end()) continue;
    listed.push_back(name);
    comboGroup.AddItem(name);
  }
  // Set after filling, so a group missing from the list still shows as text.
  comboGroup.SetText(group);
}

void WizardFinalPage::OnNameTyped() {
  if (settingName_) return;
  DWORD caret = 0;
  // EM_GETSEL writes the selection start into caret; the typing rule uses it to place the caret
  // after removing characters.
  SendMessageW(editName.Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&caret), 0);
  if (const std::optional<TypedName> cleaned = RejectForbiddenJobNameChar(editName.Text(), caret)) {
    settingName_ = true;
    editName.SetText(cleaned->text);
    settingName_ = false;
    // SetText moves the caret, so it is put back where the rule says, with an empty selection.
    SendMessageW(editName.Handle(), EM_SETSEL, cleaned->caret, cleaned->caret);
    context_.prompts.Beep();
  }
  NameChanged();
}

void WizardFinalPage::NameChanged() {
  const std::wstring name = editName.Text();
  // An empty name does not turn the caption red here; only CheckBeforeSave does.
  if (!name.empty()) SetNameCaptionRed(false);
  if (onNameChanged) onNameChanged(name);
}

void WizardFinalPage::SetNameCaptionRed(bool red) {
  if (nameCaptionRed_ == red) return;
  nameCaptionRed_ = red;
  InvalidateRect(labelName.Handle(), nullptr, TRUE);
}

LRESULT WizardFinalPage::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // The base handler runs first, so its brush is returned unchanged; only the text colour of the
  // name label is changed, in the device context it draws with.
  const LRESULT result = WizardPage::OnMessage(message, wParam, lParam);
  if (message == WM_CTLCOLORSTATIC && nameCaptionRed_ && reinterpret_cast<HWND>(lParam) == labelName.Handle()) {
    SetTextColor(reinterpret_cast<HDC>(wParam), kRefusedCaption);
  }
  return result;
}

}  // namespace mv
