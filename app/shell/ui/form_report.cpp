/*
 * Implements the modeless mail server dialog. The constructor lays out the controls on a fixed 420
 * by 284 design, OnCreated fills the encryption choices and wires the buttons, and Show loads the
 * stored settings through Registry and PasswordProtection into the fields. Accept converts the
 * fields back and stores them, closing only on success; Cancel always closes. Close hides the
 * window, so Create runs once and Show can open the same window again. OnMessage routes closing
 * the window and the Enter and Escape commands into these paths.
 */
#include "app/shell/ui/form_report.h"

#include "app/shell/mail_settings.h"

namespace mv {

namespace {

constexpr PixelSize kDesignSize{420, 284};
constexpr COLORREF kFrameColor = RGB(0xAB, 0xB3, 0xBD);
// The fields carry the selected index, so a caption's position is the value passed to
// MailSettingsOfFields: 0 is "keine".
constexpr const wchar_t* kEncryptionChoices[kEncryptionChoiceCount] = {L"keine", L"SSL", L"TLS1.0", L"TLS1.2"};

// Rows start 58 pixels down and lie 32 apart; row 2's field top is 58 + 64 = 122.
constexpr int kLabelLeft = 20;
constexpr int kFieldLeft = 150;
constexpr int kRowHeight = 32;
constexpr int kFirstRowTop = 58;

// The label of row `row` below the check box, and the field beside it.
PixelRect LabelRow(int row) { return {kLabelLeft, kFirstRowTop + 3 + row * kRowHeight, 125, 20}; }
// Fields sit 3 pixels above their labels: row 0 puts the label top at 61 and the field top at 58.
PixelRect FieldRow(int row, int width) { return {kFieldLeft, kFirstRowTop + row * kRowHeight, width, 24}; }

}  // namespace

// Members are initialised in their header order, controls first, each given this form as parent
// and a rectangle on the 420 by 284 design.
FormReport::FormReport(Registry& registry, PasswordProtection& protection)
    : BorderlessForm(L"FormReport", kDesignSize, kDesignSize, Resizable::No),
      checkInternalServer(*this, {.name = L"CheckInternalServer",
                                  .design = {kLabelLeft, 18, 380, 22},
                                  .text = L"Internen Mailserver nutzen"}),
      labelServer(*this, {.name = L"LabelServer", .design = LabelRow(0), .text = L"SMTP-Server"}),
      editServer(*this, {.name = L"EditServer", .design = FieldRow(0, 250)}),
      // The port's label reads the same in every language.
      labelPort(*this,
                {.name = L"LabelPort", .design = LabelRow(1), .text = L"SMTP-Port", .textSource = TextSource::Program}),
      fieldPort(*this, {.name = L"EditPort", .design = FieldRow(1, 80)}),
      labelUser(*this, {.name = L"LabelUser", .design = LabelRow(2), .text = L"Benutzername"}),
      editUser(*this, {.name = L"EditUser", .design = FieldRow(2, 250)}),
      labelPassword(*this, {.name = L"LabelPassword", .design = LabelRow(3), .text = L"Passwort"}),
      editPassword(*this, {.name = L"EditPassword", .design = FieldRow(3, 250)}, EditKind::Password),
      labelEncryption(*this, {.name = L"LabelEncryption", .design = LabelRow(4), .text = L"Verschl\u00FCsselung"}),
      comboEncryption(*this, {.name = L"ComboEncryption", .design = {kFieldLeft, kFirstRowTop + 4 * kRowHeight, 120, 200}}),
      buttonOk(*this, {.name = L"ButtonOk", .design = {190, 232, 100, 32}, .text = L"OK"}, FlatButtonKind::Flat),
      buttonCancel(*this, {.name = L"ButtonCancel", .design = {300, 232, 100, 32}, .text = L"Abbrechen"},
                   FlatButtonKind::Flat),
      registry_(registry),
      protection_(protection) {}

// Destroys the window in the derived destructor, while the control members still exist; they are
// destroyed only after this body.
FormReport::~FormReport() { DestroyForm(); }

bool FormReport::Create(HWND owner) { return BorderlessForm::Create(L"Mirrovantica", owner); }

void FormReport::OnCreated() {
  checkInternalServer.SetHint(L"Legt fest, ob der interne Mailserver genutzt werden soll.");
  // Shows each typed character of the password as '*'.
  SendMessageW(editPassword.Handle(), EM_SETPASSWORDCHAR, L'*', 0);
  for (const wchar_t* choice : kEncryptionChoices) comboEncryption.AddItem(choice);
  // The first choice stands until Show loads the stored one.
  comboEncryption.Select(0);
  // The buttons take the same paths as Enter and Escape.
  buttonOk.onClick = [this] { Accept(); };
  buttonCancel.onClick = [this] { Cancel(); };
}

// Reads the controls as they stand; the encryption is the combo's index into kEncryptionChoices.
MailServerFields FormReport::Fields() const {
  return MailServerFields{.internalServer = checkInternalServer.IsChecked(),
                          .server = editServer.Text(),
                          .port = fieldPort.Value(),
                          .user = editUser.Text(),
                          .password = editPassword.Text(),
                          .encryption = comboEncryption.SelectedIndex()};
}

void FormReport::SetFields(const MailServerFields& fields) {
  checkInternalServer.SetChecked(fields.internalServer);
  editServer.SetText(fields.server);
  fieldPort.SetValue(fields.port);
  editUser.SetText(fields.user);
  editPassword.SetText(fields.password);
  comboEncryption.Select(fields.encryption);
}

void FormReport::Show() {
  // Nothing to show before Create has made the window.
  if (!Handle()) return;
  // Loaded afresh on each opening, so edits left by a cancelled opening are replaced.
  SetFields(FieldsOfMailSettings(LoadMailSettings(registry_, protection_)));
  CenterOnOwner();
  // Makes the dialog topmost and shows it in one call, keeping its position and size.
  SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
  SetForegroundWindow(Handle());
  SetFocus(checkInternalServer.Handle());
  // Turns on the dialog keys for this window; Close turns them off.
  keys_.On(Handle());
}

bool FormReport::Accept() {
  // On failure the dialog stays open with its fields as typed, and only a warning beep tells the
  // user.
  if (!SaveMailSettings(registry_, protection_, MailSettingsOfFields(Fields()))) {
    MessageBeep(MB_ICONWARNING);
    return false;
  }
  Close();
  return true;
}

void FormReport::Cancel() { Close(); }

void FormReport::Close() {
  keys_.Off();
  // Hidden, not destroyed, so Show can reopen the same window.
  ShowWindow(Handle(), SW_HIDE);
  // The hidden dialog keeps no copy of the password; opening loads it afresh.
  editPassword.SetText(L"");
}

void FormReport::CenterOnOwner() {
  // The owner given to Create.
  const HWND owner = GetWindow(Handle(), GW_OWNER);
  if (!owner) {
    CenterOnScreen();
    return;
  }
  RECT around{};
  RECT window{};
  GetWindowRect(owner, &around);
  GetWindowRect(Handle(), &window);
  // Example: an owner spanning 100 to 900 and a window 420 wide give left = 100 + (800 - 420) / 2
  // = 290.
  const int left = around.left + ((around.right - around.left) - (window.right - window.left)) / 2;
  const int top = around.top + ((around.bottom - around.top) - (window.bottom - window.top)) / 2;
  // SWP_NOZORDER keeps the topmost placement Show gives.
  SetWindowPos(Handle(), nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormReport::PaintBackground(HDC dc, const RECT& client) {
  BorderlessForm::PaintBackground(dc, client);
  // A frame in kFrameColor, drawn over the base background, outlines the borderless window.
  const UniqueBrush frame(CreateSolidBrush(kFrameColor));
  FrameRect(dc, &client, frame.Get());
}

LRESULT FormReport::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      // Handled here and not passed to the base form, so closing only hides the dialog.
      Cancel();
      return 0;
    case WM_COMMAND:
      // Enter and Escape, as the dialog keys send them.
      if (lParam == 0 && LOWORD(wParam) == IDOK) {
        Accept();
        return 0;
      }
      if (lParam == 0 && LOWORD(wParam) == IDCANCEL) {
        Cancel();
        return 0;
      }
      break;
  }
  return BorderlessForm::OnMessage(message, wParam, lParam);
}

}  // namespace mv
