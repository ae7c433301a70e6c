#pragma once
// The base of every window and control of our own: owns its HWND, and for
// window classes of our own routes the class's messages to the C++ object.
// The object is found at WM_NCCREATE from the creation parameter and kept in
// the window's extra bytes; messages that arrive before WM_NCCREATE (or after
// WM_NCDESTROY) go to DefWindowProcW. No exception leaves the window procedure.

#include <windows.h>

#include <string>

namespace mv {

// A window class whose messages go to Window objects.
struct WindowClassSpec {
  const wchar_t* name = nullptr;
  UINT style = CS_DBLCLKS;
  LPCWSTR cursor = IDC_ARROW;
  HICON icon = nullptr;
};

class Window {
 public:
  Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  // Destroys the window if it still exists.
  virtual ~Window();

  HWND Handle() const { return hwnd_; }
  // Forgets the window without destroying it: the system has destroyed it
  // together with its parent.
  void Detach() { hwnd_ = nullptr; }

  std::wstring Text() const;
  void SetText(const std::wstring& text);

 protected:
  // Registers the class once per process; true when it is registered.
  static bool RegisterClassOnce(const WindowClassSpec& setup);

  // Creates a window of a class registered with RegisterClassOnce; this
  // object receives its messages from WM_NCCREATE on. False on failure.
  bool CreateOwnClass(const wchar_t* className, DWORD exStyle, DWORD style, const std::wstring& text, HWND parent,
                      HMENU menuOrId);
  // Creates a window of a system class (its messages go to the system's
  // procedure); this object only owns it. False on failure.
  bool CreateSystemClass(const wchar_t* className, DWORD exStyle, DWORD style, const std::wstring& text, HWND parent,
                         HMENU menuOrId);

  // Messages of a window of our own class. The default is DefWindowProcW.
  virtual LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT Dispatch(Window& self, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

  HWND hwnd_ = nullptr;
  bool ownClass_ = false;
};

}  // namespace mv
