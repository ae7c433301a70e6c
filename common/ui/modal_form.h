#pragma once
// A borderless dialog shown modally: ShowModal disables the owner, shows the
// dialog and handles messages (with dialog keys: Tab, Enter, Escape) until
// EndModal is called or the dialog is closed, then enables the owner again.
// Enter counts as "OK"; Escape and closing the window count as cancelling.

#include "common/ui/borderless_form.h"

namespace mv {

enum class ModalResult { None, Ok, Cancel };

class ModalForm : public BorderlessForm {
 public:
  using BorderlessForm::BorderlessForm;

  // Creates the window when it does not exist yet, centres it, and returns
  // how it was ended; Cancel when it could not be created. A WM_QUIT that
  // arrives meanwhile ends the dialog with Cancel and is posted again.
  ModalResult ShowModal(HWND owner);
  void EndModal(ModalResult result);
  bool IsModalRunning() const { return running_; }

 protected:
  // Before the dialog is shown, each time (the window exists).
  virtual void OnShowing() {}
  // Shows the centred dialog: by default in front, with the activation.
  virtual void ShowInFront();
  // The background with a thin frame, since the dialog has no border of its own.
  void PaintBackground(HDC dc, const RECT& client) override;
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  ModalResult result_ = ModalResult::None;
  bool running_ = false;
};

}  // namespace mv
