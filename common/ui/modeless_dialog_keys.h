#pragma once
// The dialog keys (Tab, Shift+Tab, Enter, Escape) of a window that is shown
// without a modal loop of its own, whatever message loop runs meanwhile (the
// program's, or a run's message processing): while switched on, a hook on
// the thread's message retrieval hands every message of the window and its
// controls to IsDialogMessage first. Enter and Escape then reach the window
// as WM_COMMAND IDOK and IDCANCEL with no control. One window per thread.

#include <windows.h>

namespace mv {

class ModelessDialogKeys {
 public:
  ModelessDialogKeys() = default;
  ~ModelessDialogKeys() { Off(); }
  ModelessDialogKeys(const ModelessDialogKeys&) = delete;
  ModelessDialogKeys& operator=(const ModelessDialogKeys&) = delete;

  // Starts handling the keys of `dialog`; false when the hook could not be set.
  bool On(HWND dialog);
  void Off();

 private:
  static LRESULT CALLBACK OnMessageRetrieved(int code, WPARAM removal, LPARAM message);

  HHOOK hook_ = nullptr;
};

}  // namespace mv
