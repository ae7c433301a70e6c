/*
 * Builds the start question dialog that FormConfirm and FormRecover share; the two differ only in
 * their name and texts. Ask creates the window on first use, sets the job label and runs the
 * dialog modally under the window's own owner. It then turns the result into a ConfirmReply
 * through Reply, which reads the radio buttons and the combo index. ResetChoice runs after each
 * close, so the options return to "now" while the check box keeps its state.
 */
#include "app/automation/ui/start_question_form.h"

namespace mv {

namespace {

constexpr PixelSize kDesignSize{440, 296};

constexpr StartQuestionTexts kConfirmTexts{
    L"Auftrag '...' hat den Synchronisationszeitpunkt erreicht.",
    L"Soll die Synchronisation jetzt durchgef\u00FChrt werden?"};
constexpr StartQuestionTexts kRecoverTexts{
    L"Auftrag '...' konnte beim letzten Synchronisationszeitpunkt nicht durchgef\u00FChrt werden.",
    L"Soll die Synchronisation jetzt nachgeholt werden?"};

}  // namespace

// Positions are design pixels. radioNow starts a radio group that radioLater and radioSkip
// continue, and comboLater sits right of radioLater on the same row.
StartQuestionForm::StartQuestionForm(std::wstring name, const StartQuestionTexts& texts)
    : ModalForm(std::move(name), kDesignSize, kDesignSize, Resizable::No),
      labelJob(*this, {.name = L"LabelJob", .design = {20, 20, 400, 36}, .text = texts.firstLabel}),
      labelQuestion(*this, {.name = L"LabelQuestion", .design = {20, 64, 400, 18}, .text = texts.question}),
      radioNow(*this, {.name = L"RadioNow", .design = {20, 96, 400, 22}, .text = L"Jetzt durchf\u00FChren"},
               RadioGroup::Starts),
      radioLater(*this, {.name = L"RadioLater", .design = {20, 124, 190, 22}, .text = L"Sp\u00E4ter durchf\u00FChren"},
                 RadioGroup::Continues),
      comboLater(*this, {.name = L"ComboLater", .design = {220, 123, 200, 200}}),
      radioSkip(*this, {.name = L"RadioSkip", .design = {20, 152, 400, 22}, .text = L"Durchf\u00FChrung \u00FCberspringen"},
                RadioGroup::Continues),
      checkNoShow(*this, {.name = L"CheckNoShow", .design = {20, 196, 400, 22},
                          .text = L"Dieses Fenster nicht mehr anzeigen."}),
      buttonOk(*this, {.name = L"ButtonOk", .design = {320, 244, 100, 32}, .text = L"OK"}, FlatButtonKind::Flat) {}

StartQuestionForm::~StartQuestionForm() { DestroyForm(); }

bool StartQuestionForm::Create(HWND owner) { return ModalForm::Create(L"Mirrovantica", owner); }

void StartQuestionForm::OnCreated() {
  // Adds one entry per value, in the list's order, so an entry's index is its position in
  // kLaterChoicesMinutes.
  for (const int minutes : kLaterChoicesMinutes)
    comboLater.AddItem(L"In " + std::to_wstring(minutes) + L" Minuten");
  ResetChoice();
  buttonOk.onClick = [this] { EndModal(ModalResult::Ok); };
}

void StartQuestionForm::ResetChoice() {
  radioNow.SetChecked(true);
  radioLater.SetChecked(false);
  radioSkip.SetChecked(false);
  comboLater.Select(0);
}

ConfirmReply StartQuestionForm::Reply() const {
  // Later wins over Skip, and RunNow applies when neither is checked. The combo index is passed
  // along even when the option is not Later.
  const StartOption option = radioLater.IsChecked()  ? StartOption::Later
                             : radioSkip.IsChecked() ? StartOption::Skip
                                                     : StartOption::RunNow;
  return {StartAnswerOf(option, comboLater.SelectedIndex()), checkNoShow.IsChecked()};
}

std::optional<ConfirmReply> StartQuestionForm::Ask(const std::wstring& firstLabel) {
  // The window is created only once. A failed creation gives no reply at all, rather than a skip.
  if (!Handle() && !Create(nullptr)) return std::nullopt;
  labelJob.SetText(firstLabel);
  // The owner is read back from the window, so a dialog that Ask created itself runs without one.
  const ModalResult result = ShowModal(GetWindow(Handle(), GW_OWNER));
  // Any close other than OK becomes Skip with the box unticked.
  const ConfirmReply reply = result == ModalResult::Ok ? Reply() : ConfirmReply{{StartChoice::Skip, 0}, false};
  // Runs after Reply has read the options, so the next Ask starts from "now" and the first list
  // entry.
  ResetChoice();
  return reply;
}

void StartQuestionForm::ShowInFront() {
  // Topmost and shown without activation, so the question appears above all windows without taking
  // the focus from the window in use.
  SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

LRESULT StartQuestionForm::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // Escape does nothing, so that a stray key press never decides for the user.
  if (message == WM_COMMAND && lParam == 0 && LOWORD(wParam) == IDCANCEL) return 0;
  return ModalForm::OnMessage(message, wParam, lParam);
}

FormConfirm::FormConfirm() : StartQuestionForm(L"FormConfirm", kConfirmTexts) {}

FormRecover::FormRecover() : StartQuestionForm(L"FormRecover", kRecoverTexts) {}

}  // namespace mv
