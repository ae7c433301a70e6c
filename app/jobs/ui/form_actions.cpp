/*
 * Edits one job action in a modal dialog whose controls form eight overlapping panels, of which
 * only the panel for the action's kind is made visible. AskNew and AskEdit both go through Ask.
 * Ask creates the window on first use, refills the job list, loads an ActionFields into the
 * controls through the binding tables, shows the panel and runs the modal loop. On OK, Fields
 * reads the controls back and ComposeAction builds the JobAction. Clear runs after every Ask, so
 * each call starts from hidden panels.
 */
#include "app/jobs/ui/form_actions.h"

namespace mv {
namespace {

// Caption colour for a refused drive letter, applied in OnMessage while letterRed_ is set.
constexpr COLORREF kRefusedCaptionColor = RGB(0xD0, 0x10, 0x10);
constexpr int kMaxDriveLetterLength = 1;

// The folder part of a path, for the file dialog's start.
std::wstring FolderOf(const std::wstring& path) {
  // Splits at the last backslash or slash and keeps it: "C:\Tools\run.exe" gives "C:\Tools\",
  // while a bare "run.exe" gives an empty folder.
  const std::size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}

// Selects the first item whose text matches exactly, case included; with no match the selection is
// cleared to -1, so an earlier choice does not survive.
void SelectItem(ComboBox& combo, const std::wstring& text) {
  for (int i = 0; i < combo.ItemCount(); ++i) {
    if (combo.ItemText(i) == text) {
      combo.Select(i);
      return;
    }
  }
  combo.Select(-1);
}

// Gives an empty string when nothing is selected, which is the state SelectItem leaves after a
// failed match.
std::wstring SelectedText(const ComboBox& combo) {
  const int index = combo.SelectedIndex();
  return index < 0 ? std::wstring() : combo.ItemText(index);
}

}  // namespace

// Panels share one 480 by 300 design area: labelFile, labelPause, labelMessage and labelJob all
// sit at 20,54, so only one panel may be visible at a time.
FormActions::FormActions(WizardContext& context)
    : ModalForm(L"FormActions", {480, 300}, {480, 300}, Resizable::No),
      labelTitle(*this, {.name = L"LabelTitle", .design = {20, 14, 440, 28}, .textSource = TextSource::Program}),
      labelFile(*this, {.name = L"LabelFile", .design = {20, 54, 440, 20}, .text = L"Auszuf\u00FChrende Datei"}),
      editFile(*this, {.name = L"EditFile", .design = {20, 76, 400, 24}}),
      buttonBrowseFile(*this, {.name = L"ButtonBrowseFile", .design = {426, 76, 34, 24}, .text = L"..."},
                       FlatButtonKind::Flat),
      labelParams(*this, {.name = L"LabelParams", .design = {20, 110, 440, 20}, .text = L"Parameter (optional)"}),
      editParams(*this, {.name = L"EditParams", .design = {20, 132, 440, 24}}),
      checkWait(*this, {.name = L"CheckWait", .design = {20, 168, 440, 22}, .text = L"Programmende abwarten"}),
      labelPause(*this, {.name = L"LabelPause", .design = {20, 54, 440, 20}, .text = L"Wartezeit"}),
      editPause(*this, {.name = L"EditPause", .design = {20, 76, 70, 24}}),
      labelPauseUnit(*this, {.name = L"LabelPauseUnit", .design = {98, 79, 362, 20}, .text = L"Sekunden (1 - 120)"}),
      labelPauseNote(*this, {.name = L"LabelPauseNote",
                             .design = {20, 114, 440, 40},
                             .text = L"W\u00E4hrend der Wartezeit reagiert Mirrovantica verlangsamt auf "
                                     L"Benutzeraktionen."}),
      labelMessage(*this, {.name = L"LabelMessage", .design = {20, 54, 440, 20}, .text = L"Meldungstext"}),
      editMessage(*this, {.name = L"EditMessage", .design = {20, 76, 440, 110}}, EditKind::MultiLine),
      checkCancel(*this, {.name = L"CheckCancel",
                          .design = {20, 196, 440, 22},
                          .text = L"Abbruch der Synchronisation erm\u00F6glichen"}),
      labelRecipient(*this, {.name = L"LabelRecipient", .design = {20, 58, 100, 20}, .text = L"Empf\u00E4nger:"}),
      editRecipient(*this, {.name = L"EditRecipient", .design = {130, 54, 330, 24}}),
      labelSubject(*this, {.name = L"LabelSubject", .design = {20, 92, 100, 20}, .text = L"Betreff:"}),
      editSubject(*this, {.name = L"EditSubject", .design = {130, 88, 330, 24}}),
      labelSender(*this, {.name = L"LabelSender", .design = {20, 126, 100, 20}, .text = L"Absender:"}),
      editSender(*this, {.name = L"EditSender", .design = {130, 122, 330, 24}}),
      checkOnlyErrors(*this,
                      {.name = L"CheckOnlyErrors", .design = {130, 158, 330, 22}, .text = L"Nur bei Fehlern senden"}),
      labelJob(*this, {.name = L"LabelJob", .design = {20, 54, 440, 20}, .text = L"Auszuf\u00FChrender Auftrag"}),
      comboJob(*this, {.name = L"ComboJob", .design = {20, 76, 440, 240}, .textSource = TextSource::Program}),
      labelProcess(*this, {.name = L"LabelProcess", .design = {20, 54, 440, 20}, .text = L"Zu beendender Prozess"}),
      editProcess(*this, {.name = L"EditProcess", .design = {20, 76, 440, 24}}),
      checkForce(*this, {.name = L"CheckForce", .design = {20, 112, 440, 22}, .text = L"Prozessende erzwingen"}),
      labelLetter(*this, {.name = L"LabelLetter", .design = {20, 58, 100, 20}, .text = L"Laufwerk:"}),
      editLetter(*this, {.name = L"EditLetter", .design = {130, 54, 40, 24}}),
      labelPath(*this, {.name = L"LabelPath", .design = {20, 92, 100, 20}, .text = L"UNC-Pfad:"}),
      editPath(*this, {.name = L"EditPath", .design = {130, 88, 330, 24}}),
      labelUser(*this, {.name = L"LabelUser", .design = {20, 126, 100, 20}, .text = L"Benutzer:"}),
      editUser(*this, {.name = L"EditUser", .design = {130, 122, 330, 24}}),
      labelPassword(*this, {.name = L"LabelPassword", .design = {20, 160, 100, 20}, .text = L"Passwort:"}),
      editPassword(*this, {.name = L"EditPassword", .design = {130, 156, 330, 24}}, EditKind::Password),
      labelDrive(*this,
                 {.name = L"LabelDrive", .design = {20, 54, 440, 20}, .text = L"Sicher zu entfernendes Laufwerk:"}),
      comboDrive(*this, {.name = L"ComboDrive", .design = {20, 76, 120, 300}, .textSource = TextSource::Program}),
      buttonOk(*this, {.name = L"ButtonOk", .design = {250, 250, 100, 32}, .text = L"OK"}, FlatButtonKind::Flat),
      buttonCancel(*this, {.name = L"ButtonCancel", .design = {360, 250, 100, 32}, .text = L"Abbrechen"},
                   FlatButtonKind::Flat),
      context_(context) {}

// Destroys the window while the member controls still exist, because members are destroyed before
// the ModalForm base destructor runs.
FormActions::~FormActions() { DestroyForm(); }

void FormActions::OnCreated() {
  // Adds the 26 texts "A:" to "Z:", which SelectItem later matches against removalDrive.
  for (wchar_t letter = L'A'; letter <= L'Z'; ++letter) comboDrive.AddItem(std::wstring(1, letter) + L":");
  SendMessageW(editMessage.Handle(), EM_LIMITTEXT, kMaxMessageLength, 0);
  SendMessageW(editLetter.Handle(), EM_LIMITTEXT, kMaxDriveLetterLength, 0);
  // ES_NUMBER is added to the existing style so that only digits can be typed. With the
  // three-character limit below, the field holds at most 999.
  SetWindowLongPtrW(editPause.Handle(), GWL_STYLE, GetWindowLongPtrW(editPause.Handle(), GWL_STYLE) | ES_NUMBER);
  SendMessageW(editPause.Handle(), EM_LIMITTEXT, 3, 0);
  editLetter.SetHint(L"Laufwerksbuchstabe, unter dem die Freigabe verbunden wird (z. B. Z)");
  editPath.SetHint(L"Pfad der Freigabe im Netzwerk (z. B. \\\\Server\\Freigabe)");
  editUser.SetHint(L"Benutzername f\u00FCr die Freigabe (leer: der angemeldete Benutzer)");
  editPassword.SetHint(L"Passwort des Benutzers; es wird verschl\u00FCsselt gespeichert");
  buttonBrowseFile.onClick = [this] { BrowseFile(); };
  buttonOk.onClick = [this] { Confirm(); };
  buttonCancel.onClick = [this] { EndModal(ModalResult::Cancel); };
  // Starts hidden and empty, the same state Clear restores after every Ask.
  Clear();
}

// ShowPanel focuses index 1 of these lists and Clear hides every control in them. A control added
// to a panel must be listed here to be shown and hidden with it.
std::vector<Control*> FormActions::PanelControls(ActionPanel panel) {
  switch (panel) {
    case ActionPanel::File: return {&labelFile, &editFile, &buttonBrowseFile, &labelParams, &editParams, &checkWait};
    case ActionPanel::Pause: return {&labelPause, &editPause, &labelPauseUnit, &labelPauseNote};
    case ActionPanel::Message: return {&labelMessage, &editMessage, &checkCancel};
    case ActionPanel::Report:
      return {&labelRecipient, &editRecipient, &labelSubject,   &editSubject,
              &labelSender,    &editSender,    &checkOnlyErrors};
    case ActionPanel::Job: return {&labelJob, &comboJob};
    case ActionPanel::Process: return {&labelProcess, &editProcess, &checkForce};
    case ActionPanel::Network:
      return {&labelLetter, &editLetter, &labelPath, &editPath, &labelUser, &editUser, &labelPassword, &editPassword};
    case ActionPanel::Drive: return {&labelDrive, &comboDrive};
  }
  return {};
}

std::optional<JobAction> FormActions::AskNew(HWND owner, ActionTime time, ActionKind kind, const std::wstring& title) {
  return Ask(owner, time, kind, ActionFields{}, title);
}

// Takes time and kind from the row. The same protection_ object is passed here and to
// ComposeAction on OK.
std::optional<JobAction> FormActions::AskEdit(HWND owner, const JobAction& action, const std::wstring& title) {
  return Ask(owner, action.time, action.kind, FieldsOfAction(action, protection_), title);
}

std::optional<JobAction> FormActions::Ask(HWND owner, ActionTime time, ActionKind kind, const ActionFields& fields,
                                          const std::wstring& title) {
  const std::optional<ActionPanel> panel = PanelOfKind(kind);
  // A kind with no panel returns nothing before any window is created.
  if (!panel) return std::nullopt;
  // The window is created on the first call and reused afterwards. A failed creation also returns
  // nothing.
  if (!Handle() && !Create(L"Mirrovantica", owner)) return std::nullopt;
  time_ = time;
  kind_ = kind;
  // The job list is refilled before SetFields so that a row's jobName can be matched. Without a
  // jobNames callback the list stays empty.
  comboJob.Clear();
  if (context_.jobNames) {
    for (const std::wstring& name : context_.jobNames()) comboJob.AddItem(name);
  }
  labelTitle.SetText(title);
  SetFields(fields);
  ShowPanel(*panel, time, kind);
  const ModalResult result = ShowModal(owner);
  std::optional<JobAction> action;
  // Only OK builds a row. It uses the time_ and kind_ stored above and reads the controls before
  // Clear resets them.
  if (result == ModalResult::Ok) action = ComposeAction(time_, kind_, Fields(), context_.strings, protection_);
  // Clear runs on both outcomes, so ShownPanel is empty again once Ask returns.
  Clear();
  return action;
}

// Only shows controls. Hiding is left to Clear, which has already run after the previous Ask.
void FormActions::ShowPanel(ActionPanel panel, ActionTime time, ActionKind kind) {
  panel_ = panel;
  for (Control* control : PanelControls(panel)) control->SetVisible(true);
  // The cancel offer appears only for a "before" action. When hidden, its checked state is still
  // read by Fields.
  if (panel == ActionPanel::Message) checkCancel.SetVisible(time == ActionTime::Before);
  // Disconnecting needs only the drive letter, so the path, user and password rows are hidden
  // again.
  if (kind == ActionKind::DisconnectDrive) {
    const std::vector<Control*> mappingOnly{&labelPath, &editPath,      &labelUser,
                                            &editUser,  &labelPassword, &editPassword};
    for (Control* control : mappingOnly) control->SetVisible(false);
  }
  // Every panel lists its first field right after that field's caption.
  SetFocus(PanelControls(panel)[1]->Handle());
}

// One table of pointer-to-member pairs serves both SetFields and Fields. A new text field that is
// missing here is neither loaded nor read back.
std::vector<FormActions::TextBinding> FormActions::TextBindings() {
  return {{&editFile, &ActionFields::program},        {&editParams, &ActionFields::parameters},
          {&editMessage, &ActionFields::messageText}, {&editRecipient, &ActionFields::recipient},
          {&editSubject, &ActionFields::subject},     {&editSender, &ActionFields::sender},
          {&editProcess, &ActionFields::processName}, {&editLetter, &ActionFields::driveLetter},
          {&editPath, &ActionFields::remotePath},     {&editUser, &ActionFields::user},
          {&editPassword, &ActionFields::password}};
}

std::vector<FormActions::CheckBinding> FormActions::CheckBindings() {
  return {{&checkWait, &ActionFields::waitForEnd},
          {&checkCancel, &ActionFields::offerCancel},
          {&checkOnlyErrors, &ActionFields::onlyOnErrors},
          {&checkForce, &ActionFields::forceEnd}};
}

void FormActions::SetFields(const ActionFields& fields) {
  for (const auto& [edit, member] : TextBindings()) edit->SetText(fields.*member);
  for (const auto& [check, member] : CheckBindings()) check->SetChecked(fields.*member);
  editPause.SetText(std::to_wstring(fields.pauseSeconds));
  SelectItem(comboJob, fields.jobName);
  // A new row with an empty jobName preselects the first job. A non-empty name with no match
  // leaves nothing selected, and Fields then returns an empty name.
  if (fields.jobName.empty() && comboJob.ItemCount() > 0) comboJob.Select(0);
  SelectItem(comboDrive, fields.removalDrive);
}

// Reads every control, including those on hidden panels, and converts the pause text with
// PauseSecondsOfText.
ActionFields FormActions::Fields() {
  ActionFields fields;
  for (const auto& [edit, member] : TextBindings()) fields.*member = edit->Text();
  for (const auto& [check, member] : CheckBindings()) fields.*member = check->IsChecked();
  fields.pauseSeconds = PauseSecondsOfText(editPause.Text());
  fields.jobName = SelectedText(comboJob);
  fields.removalDrive = SelectedText(comboDrive);
  return fields;
}

void FormActions::Clear() {
  panel_.reset();
  for (const ActionPanel panel : {ActionPanel::File, ActionPanel::Pause, ActionPanel::Message, ActionPanel::Report,
                                  ActionPanel::Job, ActionPanel::Process, ActionPanel::Network, ActionPanel::Drive}) {
    for (Control* control : PanelControls(panel)) control->SetVisible(false);
  }
  // The job list is emptied before SetFields, so no first job is preselected in the cleared state.
  comboJob.Clear();
  SetFields(ActionFields{});
  labelTitle.SetText(L"");
  // Resets the flag and repaints the caption, so WM_CTLCOLORSTATIC falls through to the base
  // colours.
  letterRed_ = false;
  InvalidateRect(labelLetter.Handle(), nullptr, TRUE);
}

// Shared by the OK button and Enter. Only the network panel is checked, and a refused letter keeps
// the modal loop running.
void FormActions::Confirm() {
  if (panel_ == ActionPanel::Network && !IsDriveLetter(editLetter.Text())) {
    RefuseDriveLetter();
    return;
  }
  EndModal(ModalResult::Ok);
}

// Invalidating the label makes it repaint red through WM_CTLCOLORSTATIC. The field is emptied and
// focused so a new letter can be typed at once.
void FormActions::RefuseDriveLetter() {
  letterRed_ = true;
  InvalidateRect(labelLetter.Handle(), nullptr, TRUE);
  editLetter.SetText(L"");
  SetFocus(editLetter.Handle());
  context_.prompts.Beep();
}

// Uses the file caption as the dialog title and the current path's folder as the start. Choosing
// nothing leaves the field unchanged.
void FormActions::BrowseFile() {
  const std::optional<std::wstring> file =
      context_.prompts.ChooseFile(Handle(), labelFile.Text(), FolderOf(editFile.Text()));
  if (file) editFile.SetText(*file);
}

void FormActions::ShowInFront() {
  SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
  SetForegroundWindow(Handle());
}

LRESULT FormActions::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      // Enter is "OK", with its check.
      if (lParam == 0 && LOWORD(wParam) == IDOK) {
        Confirm();
        return 0;
      }
      break;
    case WM_CTLCOLORSTATIC:
      // Only the drive-letter caption, and only after a refusal, is coloured. Every other static
      // goes to the base unchanged.
      if (letterRed_ && reinterpret_cast<HWND>(lParam) == labelLetter.Handle()) {
        // The base handler runs first so that its brush and settings stay. Only the text colour on
        // the same device context is overridden afterwards.
        const LRESULT brush = ModalForm::OnMessage(message, wParam, lParam);
        SetTextColor(reinterpret_cast<HDC>(wParam), kRefusedCaptionColor);
        return brush;
      }
      break;
  }
  return ModalForm::OnMessage(message, wParam, lParam);
}

}  // namespace mv
