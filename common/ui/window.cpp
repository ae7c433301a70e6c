/*
 * Ties a C++ Window to its HWND. For classes registered here, Procedure finds the object in the
 * window's extra bytes and Dispatch passes each message to OnMessage; windows of system classes
 * are only created and destroyed. CreateOwnClass passes this as the creation parameter, so the
 * link exists from WM_NCCREATE on and CreateOwnClass can check it. At WM_NCDESTROY, Dispatch
 * clears both the slot and hwnd_. The destructor destroys the window, and for own classes it
 * clears the slot first so that later messages stop at DefWindowProcW.
 */
#include "common/ui/window.h"

namespace mv {

namespace {

// Where the object pointer is kept: the window's extra bytes, leaving
// GWLP_USERDATA to whoever else wants it.
constexpr int kObjectSlot = 0;

}  // namespace

Window::~Window() {
  if (!hwnd_) return;
  // Messages during destruction must not reach a half-destroyed object.
  if (ownClass_) SetWindowLongPtrW(hwnd_, kObjectSlot, 0);
  DestroyWindow(hwnd_);
}

std::wstring Window::Text() const {
  const int length = GetWindowTextLengthW(hwnd_);
  // One extra character holds the terminator. The string is then cut to the count actually copied.
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(hwnd_, text.data(), length + 1)));
  return text;
}

void Window::SetText(const std::wstring& text) { SetWindowTextW(hwnd_, text.c_str()); }

bool Window::RegisterClassOnce(const WindowClassSpec& setup) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.style = setup.style;
  wc.lpfnWndProc = &Procedure;
  // This gives room for the object pointer at kObjectSlot.
  wc.cbWndExtra = sizeof(Window*);
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hCursor = LoadCursorW(nullptr, setup.cursor);
  wc.hIcon = setup.icon;
  wc.lpszClassName = setup.name;
  // A second registration fails with ERROR_CLASS_ALREADY_EXISTS, which still counts as registered.
  return RegisterClassExW(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

bool Window::CreateOwnClass(const wchar_t* className, DWORD exStyle, DWORD style, const std::wstring& text,
                            HWND parent, HMENU menuOrId) {
  // Procedure stores hwnd_ at WM_NCCREATE, before CreateWindowExW returns.
  ownClass_ = true;
  const HWND created = CreateWindowExW(exStyle, className, text.c_str(), style, 0, 0, 0, 0, parent, menuOrId,
                                       GetModuleHandleW(nullptr), this);
  // If creation fails after WM_NCCREATE, WM_NCDESTROY has already set hwnd_ back to nullptr, so
  // this returns false.
  return created != nullptr && created == hwnd_;
}

bool Window::CreateSystemClass(const wchar_t* className, DWORD exStyle, DWORD style, const std::wstring& text,
                               HWND parent, HMENU menuOrId) {
  hwnd_ = CreateWindowExW(exStyle, className, text.c_str(), style, 0, 0, 0, 0, parent, menuOrId,
                          GetModuleHandleW(nullptr), nullptr);
  return hwnd_ != nullptr;
}

LRESULT Window::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(hwnd_, message, wParam, lParam);
}

LRESULT CALLBACK Window::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* self = nullptr;
  if (message == WM_NCCREATE) {
    self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    if (self) {
      self->hwnd_ = hwnd;
      SetWindowLongPtrW(hwnd, kObjectSlot, reinterpret_cast<LONG_PTR>(self));
    }
  } else {
    self = reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, kObjectSlot));
  }
  // Messages that come before WM_NCCREATE, such as WM_GETMINMAXINFO, find an empty slot and get
  // the default handling.
  if (!self) return DefWindowProcW(hwnd, message, wParam, lParam);
  return Dispatch(*self, hwnd, message, wParam, lParam);
}

LRESULT Window::Dispatch(Window& self, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  LRESULT result = 0;
  try {
    result = self.OnMessage(message, wParam, lParam);
  } catch (...) {
    // A failed creation message stops the creation; anything else gets the
    // default handling so the window stays usable.
    result = message == WM_NCCREATE ? FALSE
             : message == WM_CREATE ? -1
                                    : DefWindowProcW(hwnd, message, wParam, lParam);
  }
  if (message == WM_NCDESTROY) {
    // After this the object receives no more messages, and its destructor will not try to destroy
    // the window again.
    SetWindowLongPtrW(hwnd, kObjectSlot, 0);
    self.hwnd_ = nullptr;
  }
  return result;
}

}  // namespace mv
