/*
 * Implements the notification-area icon with Shell_NotifyIconW. A hidden popup tool window of its
 * own class owns the icon and receives its callback messages and the animation timer. Each change
 * of image set, animation frame or hint goes through Update, which sends NIM_MODIFY with data from
 * IconData. IconData picks the icon resource from set_, animating_ and frame_. When Explorer
 * announces TaskbarCreated, an icon that was added is added again.
 */
#include "app/shell/ui/tray_icon_win.h"

#include <algorithm>
#include <iterator>

#include "res/icon_ids.h"

namespace mv {

namespace {

constexpr wchar_t kTrayWindowClass[] = L"MirrovanticaTray";
// The callback message the shell posts for icon events. Together with the window handle, the icon
// id 1 identifies the icon in each call.
constexpr UINT kTrayMessage = WM_APP + 1;
constexpr UINT kTrayIconId = 1;
constexpr UINT_PTR kAnimationTimer = 1;

HICON LoadTrayIcon(int id) {
  // LR_SHARED lets the system own the handle, so icons loaded on every update are never destroyed
  // here. They are sized to the small-icon metrics.
  return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_ICON,
                                       GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), LR_SHARED));
}

// Copies at most capacity − 1 characters and always terminates the string. For example, a
// 200-character hint in the 128-character szTip keeps 127 characters plus the null. capacity must
// be at least 1.
void CopyTruncated(wchar_t* target, size_t capacity, const std::wstring& text) {
  const size_t n = std::min(text.size(), capacity - 1);
  text.copy(target, n);
  target[n] = L'\0';
}

}  // namespace

TrayIcon::~TrayIcon() { Remove(); }

bool TrayIcon::Add() {
  if (!Handle()) {
    // The window is created once. A later call after Remove only adds the icon again.
    if (!RegisterClassOnce({.name = kTrayWindowClass, .style = 0})) return false;
    if (!CreateOwnClass(kTrayWindowClass, WS_EX_TOOLWINDOW, WS_POPUP, L"", nullptr, nullptr)) return false;
  }
  if (added_) return true;
  NOTIFYICONDATAW data = IconData(NIF_MESSAGE | NIF_ICON | NIF_TIP);
  added_ = Shell_NotifyIconW(NIM_ADD, &data) != FALSE;
  if (added_) {
    // Version 4 is set right after adding. OnMessage relies on it to read the event from the low
    // word of lParam.
    data.uVersion = NOTIFYICON_VERSION_4;
    Shell_NotifyIconW(NIM_SETVERSION, &data);
  }
  return added_;
}

void TrayIcon::Remove() {
  if (!added_) return;
  NOTIFYICONDATAW data = IconData(0);
  Shell_NotifyIconW(NIM_DELETE, &data);
  added_ = false;
}

NOTIFYICONDATAW TrayIcon::IconData(UINT flags) const {
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof(data);
  data.hWnd = Handle();
  data.uID = kTrayIconId;
  // Under version 4 the standard tooltip shows only with NIF_SHOWTIP, so every call includes it.
  data.uFlags = flags | NIF_SHOWTIP;
  data.uCallbackMessage = kTrayMessage;
  data.hIcon = LoadTrayIcon(IconId());
  CopyTruncated(data.szTip, std::size(data.szTip), hint_);
  return data;
}

int TrayIcon::IconId() const {
  // Frames show only with the normal set. For example, frame_ 3 gives MV_ICON_TRAY_FRAME_FIRST +
  // 3. An animating paused set shows the paused icon.
  if (animating_ && set_ == TrayIconSet::Normal) return MV_ICON_TRAY_FRAME_FIRST + frame_;
  return set_ == TrayIconSet::Paused ? MV_ICON_TRAY_PAUSED : MV_ICON_TRAY_NORMAL;
}

void TrayIcon::Update() {
  if (!added_) return;
  NOTIFYICONDATAW data = IconData(NIF_ICON | NIF_TIP);
  Shell_NotifyIconW(NIM_MODIFY, &data);
}

void TrayIcon::SetImages(TrayIconSet set) {
  if (set_ == set) return;
  set_ = set;
  Update();
}

void TrayIcon::SetAnimation(bool on) {
  if (animating_ == on) return;
  animating_ = on;
  // The animation restarts at frame 0 whether it is turned on or off. Without a window, no timer
  // starts, but animating_ is still recorded.
  frame_ = 0;
  if (Handle()) {
    if (on) {
      SetTimer(Handle(), kAnimationTimer, kTrayAnimationIntervalMs, nullptr);
    } else {
      KillTimer(Handle(), kAnimationTimer);
    }
  }
  Update();
}

void TrayIcon::SetHint(const std::wstring& hint) {
  if (hint_ == hint) return;
  hint_ = hint;
  Update();
}

void TrayIcon::ShowBalloon(const std::wstring& title, const std::wstring& text, UINT timeoutMs) {
  if (!added_) return;
  // Because the flags lack NIF_ICON and NIF_TIP, the icon and hint in the data are ignored. Only
  // the balloon fields apply.
  NOTIFYICONDATAW data = IconData(NIF_INFO);
  CopyTruncated(data.szInfoTitle, std::size(data.szInfoTitle), title);
  CopyTruncated(data.szInfo, std::size(data.szInfo), text);
  data.dwInfoFlags = NIIF_INFO;
  // Newer Windows versions take the time from the accessibility settings instead.
  data.uTimeout = timeoutMs;
  Shell_NotifyIconW(NIM_MODIFY, &data);
}

void TrayIcon::OnIconMessage(UINT event, LPARAM /*lParam*/) {
  switch (event) {
    case WM_LBUTTONUP:
      if (onClick) onClick();
      break;
    case WM_RBUTTONUP:
    case WM_CONTEXTMENU: {
      POINT point{};
      GetCursorPos(&point);
      if (onMenu) onMenu(point);
      break;
    }
    case WM_MOUSEMOVE:
      if (onMouseOver) onMouseOver();
      break;
    case NIN_BALLOONUSERCLICK:
      if (onBalloonClick) onBalloonClick();
      break;
  }
}

LRESULT TrayIcon::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // The notification area was created anew (Explorer restarted): the icon
  // must be added again.
  static const UINT taskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");
  // added_ is cleared first because Add returns early while it is true. An icon that was never
  // added stays absent.
  if (message == taskbarCreated && added_) {
    added_ = false;
    Add();
    return 0;
  }
  switch (message) {
    case kTrayMessage:
      // Version 4: the event in the low word of lParam.
      OnIconMessage(LOWORD(lParam), lParam);
      return 0;
    case WM_TIMER:
      // A tick that arrives after the animation stopped changes nothing.
      if (wParam == kAnimationTimer && animating_) {
        // frame_ runs from 0 to MV_TRAY_FRAME_COUNT − 1 and then wraps back to 0.
        frame_ = (frame_ + 1) % MV_TRAY_FRAME_COUNT;
        Update();
      }
      return 0;
  }
  return Window::OnMessage(message, wParam, lParam);
}

}  // namespace mv
