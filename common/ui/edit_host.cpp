/*
 * Builds a control as an own-class window holding a child edit field and routes messages between
 * the two. The outer window forwards size, font, focus and enable to the field and answers its
 * colour requests and notifications. A subclass procedure passes each message sent to the field
 * through FilterEditMessage before default handling. edit_ is cleared at WM_NCDESTROY, so
 * forwarding stops once the window goes away.
 */
#include "common/ui/edit_host.h"

#include <commctrl.h>

namespace mv {

namespace {

constexpr wchar_t kEditHostClass[] = L"MirrovanticaEditHost";
constexpr UINT_PTR kSubclassId = 1;

}  // namespace

bool EditHost::Create(HWND parent) {
  if (!RegisterClassOnce({.name = kEditHostClass, .style = 0, .cursor = IDC_IBEAM})) return false;
  // WS_EX_CONTROLPARENT: the dialog keys reach the field inside.
  if (!CreateOwnClass(kEditHostClass, WS_EX_CONTROLPARENT, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, L"", parent,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(Id())))) {
    return false;
  }
  // Created at zero size; the outer window's WM_SIZE handler sizes it through LayoutChildren.
  edit_ = CreateWindowExW(WS_EX_CLIENTEDGE, WC_EDITW, InitialText().c_str(),
                          WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL | EditStyle(), 0, 0, 0, 0, Handle(),
                          nullptr, GetModuleHandleW(nullptr), nullptr);
  // The subclass carries this object as its reference data so EditProcedure can reach it. A
  // failure here fails Create, and CreateChildren runs only once the field exists.
  if (!edit_ || !SetWindowSubclass(edit_, EditProcedure, kSubclassId, reinterpret_cast<DWORD_PTR>(this))) return false;
  return CreateChildren();
}

std::wstring EditHost::EditText() const {
  // Room for the terminating null; the string is then cut to the count GetWindowTextW actually
  // copied, which may be shorter than the reported length.
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(edit_)) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(edit_, text.data(), static_cast<int>(text.size()))));
  return text;
}

void EditHost::SetEditText(const std::wstring& text) { SetWindowTextW(edit_, text.c_str()); }

void EditHost::SetTextColor(COLORREF color) {
  textColor_ = color;
  InvalidateRect(edit_, nullptr, TRUE);
}

void EditHost::LayoutChildren(int widthPx, int heightPx) {
  SetWindowPos(edit_, nullptr, 0, 0, widthPx, heightPx, SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT EditHost::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      if (edit_) LayoutChildren(LOWORD(lParam), HIWORD(lParam));
      return 0;
    case WM_SETFONT:
      if (edit_) SendMessageW(edit_, WM_SETFONT, wParam, lParam);
      return 0;
    case WM_SETFOCUS:
      if (edit_) SetFocus(edit_);
      return 0;
    case WM_ENABLE:
      if (edit_) EnableWindow(edit_, static_cast<BOOL>(wParam));
      return 0;
    case WM_COMMAND:
      if (reinterpret_cast<HWND>(lParam) == edit_) OnEditNotify(HIWORD(wParam));
      return 0;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC: {
      // A disabled or read-only field asks with WM_CTLCOLORSTATIC.
      const HDC dc = reinterpret_cast<HDC>(wParam);
      // A disabled field draws grey text whatever colour was set. WM_CTLCOLOREDIT gets the window
      // background, and WM_CTLCOLORSTATIC gets the button face.
      const bool enabled = IsWindowEnabled(edit_) != FALSE;
      ::SetTextColor(dc, enabled ? textColor_ : GetSysColor(COLOR_GRAYTEXT));
      const int background = message == WM_CTLCOLOREDIT ? COLOR_WINDOW : COLOR_BTNFACE;
      SetBkColor(dc, GetSysColor(background));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(background));
    }
    case WM_NCDESTROY:
      edit_ = nullptr;
      break;
  }
  return Control::OnMessage(message, wParam, lParam);
}

LRESULT CALLBACK EditHost::EditProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                         DWORD_PTR self) {
  // The subclass is removed as the field is destroyed, so the procedure holding this object is
  // detached while the field goes away.
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(hwnd, EditProcedure, id);
    return DefSubclassProc(hwnd, message, wParam, lParam);
  }
  try {
    if (const std::optional<LRESULT> result =
            reinterpret_cast<EditHost*>(self)->FilterEditMessage(message, wParam, lParam)) {
      return *result;
    }
  } catch (...) {
    // No exception leaves a window procedure; the field handles the message as usual.
  }
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

}  // namespace mv
