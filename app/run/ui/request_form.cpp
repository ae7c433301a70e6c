/*
 * Conflict dialog. OnCreated fills the remember list and hooks up the path labels and OK. Ask
 * calls Fill, which builds the texts with RequestTextsFor and shows one radio button per answer,
 * up to four. It then runs the modal loop and reads Reply only when OK ended it. A click on a path
 * label goes through the openFolder hook to the folder of the path held in the caption label's
 * hint. OnMessage turns WM_CLOSE into Cancel and ignores Escape.
 */
#include "app/run/ui/request_form.h"

#include "common/path_text.h"
#include "common/run_program_win.h"
#include "common/ui/gdi.h"
#include "common/ui/path_fit.h"

namespace mv {

namespace {

constexpr PixelSize kDesignSize{450, 420};
// Blue and underlined: the path labels look like links.
constexpr COLORREF kPathColor = RGB(0, 0, 255);

void OpenFolderIfExists(const std::wstring& folder) {
  const DWORD attributes = GetFileAttributesW(folder.c_str());
  // Does nothing for an empty path, a path that does not exist, or a file.
  if (folder.empty() || attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) return;
  RunProgram(L"open", folder, L"", L"", SW_SHOWNORMAL, ProgramWait::NoWait);
}

}  // namespace

RequestForm::RequestForm(const LangStrings& strings)
    : ModalForm(L"FormRequest", kDesignSize, kDesignSize, Resizable::No),
      openFolder(OpenFolderIfExists),
      strings_(strings) {}

RequestForm::~RequestForm() { DestroyForm(); }

bool RequestForm::Create(HWND owner) { return ModalForm::Create(L"Mirrovantica", owner); }

void RequestForm::OnCreated() {
  // The order matters: Reply reads index 1 as ForThisRun, index 2 as ForAllRuns, and any other
  // index as No.
  for (const wchar_t* item : {L"Immer nachfragen", L"Auswahl f\u00FCr aktuelle Durchf\u00FChrung merken",
                              L"Auswahl f\u00FCr alle Durchf\u00FChrungen dieses Auftrags merken"}) {
    remember.AddItem(item);
  }
  remember.Select(0);
  radio1.SetChecked(true);
  for (ClickLabel* label : {&path1, &path2}) label->SetLook({.text = kPathColor, .underline = true});
  path1.onClick = [this] { OpenFolderOf(1); };
  path2.onClick = [this] { OpenFolderOf(2); };
  ok.onClick = [this] { EndModal(ModalResult::Ok); };
}

void RequestForm::Fill(const ConflictQuestion& question) {
  texts_ = RequestTextsFor(question, strings_, dateTimePattern);
  RadioButton* radios[] = {&radio1, &radio2, &radio3, &radio4};
  for (std::size_t i = 0; i < std::size(radios); ++i) {
    // With three captions, radio1 to radio3 show them and radio4 is hidden with empty text. Only
    // radio1 is checked.
    const bool shown = i < texts_.radioCaptions.size();
    radios[i]->SetText(shown ? texts_.radioCaptions[i] : L"");
    radios[i]->SetVisible(shown);
    radios[i]->SetChecked(i == 0);
  }
  // The upper text is always fitted as a path. The lower one is fitted only when lowerIsPath says
  // it is a path.
  path1.SetText(FitPathToControl(path1.Handle(), texts_.upperText));
  path1.SetHint(texts_.upperHint);
  path2.SetText(texts_.lowerIsPath ? FitPathToControl(path2.Handle(), texts_.lowerText) : texts_.lowerText);
  path2.SetHint(texts_.lowerHint);
  caption1.SetHint(texts_.caption1Hint);
  caption2.SetHint(texts_.caption2Hint);
  remember.Select(0);
}

ConflictReply RequestForm::Reply() const {
  const RadioButton* radios[] = {&radio1, &radio2, &radio3, &radio4};
  ConflictReply reply;
  for (std::size_t i = 0; i < std::size(radios); ++i) {
    // Radio i gives answer i + 1; for example, radio3 checked gives 3. With none checked, answer
    // keeps ConflictReply's default.
    if (radios[i]->IsChecked()) reply.answer = static_cast<int>(i) + 1;
  }
  const int chosen = remember.SelectedIndex();
  reply.remember = chosen == 1 ? RememberAnswer::ForThisRun
                   : chosen == 2 ? RememberAnswer::ForAllRuns
                                 : RememberAnswer::No;
  return reply;
}

void RequestForm::OpenFolderOf(int fileNumber) {
  // The path label shows a shortened text, so the full path comes from the caption label's hint.
  const std::wstring& path = (fileNumber == 1 ? caption1 : caption2).Hint();
  // An empty hint or an unset hook does nothing.
  if (!path.empty() && openFolder) openFolder(ContainingFolder(path));
}

ConflictReply RequestForm::Ask(const ConflictQuestion& question) {
  Fill(question);
  // Only "OK" answers: a question ended by closing its window, by the
  // program's quit or by a failure to show it skips its item and leaves
  // nothing remembered.
  if (ShowModal(GetWindow(Handle(), GW_OWNER)) != ModalResult::Ok) return SkipReply(question.kind);
  return Reply();
}

void RequestForm::ShowInFront() {
  // Topmost without activation: the dialog shows above other windows but does not take the focus;
  // its position and size stay as they are.
  SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

LRESULT RequestForm::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // Closing the window by other means skips the item; Escape does nothing,
  // so a stray key press never decides for the user.
  if (message == WM_CLOSE) {
    EndModal(ModalResult::Cancel);
    return 0;
  }
  // A command with lParam 0 comes from no control. IDCANCEL from Escape is swallowed here before
  // the base can end the dialog.
  if (message == WM_COMMAND && lParam == 0 && LOWORD(wParam) == IDCANCEL) return 0;
  return ModalForm::OnMessage(message, wParam, lParam);
}

}  // namespace mv
