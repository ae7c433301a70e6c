#pragma once
// A control of one of our own classes that paints its whole area itself: no
// background erase (no flicker), and a repaint whenever its text changes.

#include "common/ui/control.h"

namespace mv {

class PaintedControl : public Control {
 public:
  using Control::Control;

 protected:
  // Paints the client area; `dc` belongs to a paint scope.
  virtual void Paint(HDC dc, const RECT& client) = 0;
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
};

}  // namespace mv
