/*
 * Routes WM_PAINT to the subclass's Paint with the paint scope's DC and client rectangle. It
 * reports erasing as done, so nothing erases first, and it invalidates the window after the base
 * stores new text.
 */
#include "common/ui/painted_control.h"

#include "common/ui/gdi.h"

namespace mv {

LRESULT PaintedControl::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PaintScope paint(Handle());
      RECT client{};
      GetClientRect(Handle(), &client);
      Paint(paint.Dc(), client);
      return 0;
    }
    case WM_SETTEXT: {
      const LRESULT result = Control::OnMessage(message, wParam, lParam);
      InvalidateRect(Handle(), nullptr, TRUE);
      return result;
    }
  }
  return Control::OnMessage(message, wParam, lParam);
}

}  // namespace mv
