/*
 * Runs a message loop of its own for the borderless dialog. ShowModal pumps the thread's messages
 * until result_ leaves None. EndModal sets result_, either directly or through WM_CLOSE and the
 * dialog keys' IDOK and IDCANCEL. running_ shows whether that loop is active.
 */
#include "common/ui/modal_form.h"

namespace mv {

namespace {

constexpr COLORREF kFrameColor = RGB(0xAB, 0xB3, 0xBD);

}  // namespace

ModalResult ModalForm::ShowModal(HWND owner) {
  if (!Handle() && !Create(L"Mirrovantica", owner)) return ModalResult::Cancel;
  // The result is reset so that a dialog shown again does not end at once with its previous
  // result.
  result_ = ModalResult::None;
  OnShowing();
  CenterOnScreen();
  // Only an owner that was enabled is disabled and later re-enabled, so an owner already disabled
  // by an outer dialog stays disabled.
  const bool ownerWasEnabled = owner && IsWindowEnabled(owner);
  if (ownerWasEnabled) EnableWindow(owner, FALSE);
  ShowInFront();
  running_ = true;
  MSG msg;
  while (result_ == ModalResult::None) {
    const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    if (got == 0 || got == -1) {
      // A return of 0 means WM_QUIT was taken off the queue, so it is posted again for the outer
      // loop. A return of -1 is an error and only cancels the dialog.
      if (got == 0) PostQuitMessage(static_cast<int>(msg.wParam));
      result_ = ModalResult::Cancel;
      break;
    }
    if (IsDialogMessageW(Handle(), &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  running_ = false;
  // The owner comes back before the dialog hides, so that it keeps the activation.
  if (ownerWasEnabled) EnableWindow(owner, TRUE);
  ShowWindow(Handle(), SW_HIDE);
  return result_;
}

void ModalForm::ShowInFront() {
  Show();
  SetForegroundWindow(Handle());
}

void ModalForm::PaintBackground(HDC dc, const RECT& client) {
  BorderlessForm::PaintBackground(dc, client);
  const UniqueBrush frame(CreateSolidBrush(kFrameColor));
  FrameRect(dc, &client, frame.Get());
}

void ModalForm::EndModal(ModalResult result) { result_ = result; }

LRESULT ModalForm::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      EndModal(ModalResult::Cancel);
      return 0;
    case WM_COMMAND:
      // Enter and Escape, as the dialog keys send them.
      if (lParam == 0 && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        EndModal(LOWORD(wParam) == IDOK ? ModalResult::Ok : ModalResult::Cancel);
        return 0;
      }
      break;
  }
  return BorderlessForm::OnMessage(message, wParam, lParam);
}

}  // namespace mv
