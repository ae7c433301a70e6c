#pragma once
// The version label of the main window's bar, and the "Update" label beside
// it once an update is found: a text that opens the update panel when
// clicked. While a job runs it shows the "not allowed" cursor and
// ignores clicks; otherwise it shows the hand cursor.

#include <windows.h>

#include <functional>

#include "common/ui/painted_control.h"

namespace mv {

class VersionLabel : public PaintedControl {
 public:
  using PaintedControl::PaintedControl;
  bool Create(HWND parent) override;

  // True while clicks are refused (a job runs).
  std::function<bool()> isBlocked;
  std::function<void()> onClick;
  // DT_RIGHT (the version at the bar's right) or DT_LEFT.
  UINT alignment = DT_RIGHT;

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Paint(HDC dc, const RECT& client) override;
  bool ShowsCaption() const override { return false; }

 private:
  bool Blocked() const { return isBlocked && isBlocked(); }
  HFONT font_ = nullptr;  // the form's, set by WM_SETFONT
};

}  // namespace mv
