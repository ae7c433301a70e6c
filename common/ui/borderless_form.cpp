/*
 * Gives a frameless top-level window its frame behaviour. WM_NCHITTEST is answered from
 * FrameZoneAt, using the point relative to the window and grip sizes scaled for the DPI. A
 * non-client left press is turned into the system move or size command. The minimum tracking size
 * comes from the design minimum scaled for the DPI. CenterOnScreen and MoveOntoScreen only
 * reposition the window and never resize it.
 */
#include "common/ui/borderless_form.h"

#include <windowsx.h>

#include "common/ui/theme.h"
#include "common/window_fit.h"

namespace mv {

namespace {

// The hit-test codes of the resize zones run in the same order as the zones.
LRESULT HitTestCodeOf(FrameZone zone) {
  switch (zone) {
    case FrameZone::Outside:
      return HTNOWHERE;
    case FrameZone::Move:
      return HTCAPTION;
    default:
      // Left gives HTLEFT, and each following resize zone gives the next code.
      return HTLEFT + static_cast<int>(zone) - static_cast<int>(FrameZone::Left);
  }
}

// HTLEFT to HTBOTTOMRIGHT are the eight edge and corner sizing codes.
bool IsResizeCode(WPARAM hitTest) { return hitTest >= HTLEFT && hitTest <= HTBOTTOMRIGHT; }

}  // namespace

BorderlessForm::BorderlessForm(std::wstring name, PixelSize designClient, PixelSize designMinimum,
                               Resizable resizable)
    : Form(std::move(name), designClient), designMinimum_(designMinimum), resizable_(resizable) {}

bool BorderlessForm::Create(const std::wstring& title, HWND owner, const wchar_t* className) {
  // With no caption or sizing frame styles, HitTest alone provides moving and sizing.
  return CreateForm(title, WS_POPUP | WS_CLIPCHILDREN | WS_MINIMIZEBOX | WS_SYSMENU, 0, owner, className);
}

void BorderlessForm::CenterOnScreen() {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  // A window that lies on no monitor is centred on the primary one.
  GetMonitorInfoW(MonitorFromWindow(Handle(), MONITOR_DEFAULTTOPRIMARY), &monitor);
  RECT window{};
  GetWindowRect(Handle(), &window);
  const RECT& work = monitor.rcWork;
  // A work area 1920 wide and a window 800 wide give left = work.left + 560.
  const int left = work.left + ((work.right - work.left) - (window.right - window.left)) / 2;
  const int top = work.top + ((work.bottom - work.top) - (window.bottom - window.top)) / 2;
  SetWindowPos(Handle(), nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void BorderlessForm::MoveOntoScreen() {
  RECT window{};
  GetWindowRect(Handle(), &window);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(MonitorFromRect(&window, MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT& work = monitor.rcWork;
  // MovedInside takes left, top, width and height, so both rectangles are converted from edge
  // form.
  const PixelRect inside =
      MovedInside({window.left, window.top, window.right - window.left, window.bottom - window.top},
                  {work.left, work.top, work.right - work.left, work.bottom - work.top});
  SetWindowPos(Handle(), nullptr, inside.left, inside.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT BorderlessForm::HitTest(LPARAM screenPoint) const {
  RECT window{};
  GetWindowRect(Handle(), &window);
  const FrameGrips grips{ScaleForDpi(theme::kFrameEdgePx, Dpi()), ScaleForDpi(theme::kFrameCornerPx, Dpi())};
  // A maximised window is treated as not resizable, so its edges do not offer sizing.
  const bool fixed = resizable_ == Resizable::No || IsZoomed(Handle());
  // lParam is a screen point, so it is made relative to the window's top-left corner.
  return HitTestCodeOf(FrameZoneAt(GET_X_LPARAM(screenPoint) - window.left, GET_Y_LPARAM(screenPoint) - window.top,
                                   window.right - window.left, window.bottom - window.top, grips,
                                   fixed ? Resizable::No : Resizable::Yes));
}

LRESULT BorderlessForm::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCHITTEST:
      return HitTest(lParam);
    case WM_NCLBUTTONDOWN:
      // Moving and sizing go through the system's commands, which work the
      // same way whether or not the window has a sizing frame.
      if (wParam == HTCAPTION) {
        // SC_MOVE with HTCAPTION starts the system's move loop, as a drag of a title bar does.
        SendMessageW(Handle(), WM_SYSCOMMAND, SC_MOVE | HTCAPTION, lParam);
        return 0;
      }
      if (IsResizeCode(wParam)) {
        // HTLEFT to HTBOTTOMRIGHT run in the same order as WMSZ_LEFT to WMSZ_BOTTOMRIGHT, so
        // HTRIGHT gives SC_SIZE + WMSZ_RIGHT.
        SendMessageW(Handle(), WM_SYSCOMMAND, SC_SIZE + (wParam - HTLEFT + WMSZ_LEFT), lParam);
        return 0;
      }
      break;
    case WM_NCLBUTTONDBLCLK:
      // A double click on the background is a press like any other, never "maximise".
      return 0;
    case WM_GETMINMAXINFO: {
      auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
      const PixelSize minimum = ScaleForDpi(designMinimum_, Dpi());
      // Only the minimum is set; the maximum tracking size keeps the system's value.
      info->ptMinTrackSize = {minimum.width, minimum.height};
      return 0;
    }
  }
  // All other messages, including presses on other hit-test codes, go to Form.
  return Form::OnMessage(message, wParam, lParam);
}

}  // namespace mv
