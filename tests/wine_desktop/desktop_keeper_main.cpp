// Keeps Wine's desktop open while a batch of tests runs. Wine closes the
// desktop (and ends its explorer process) about a second after the last
// process using it has gone, and starts it again for the next one; a program
// that starts while that happens can fail to create its first window. This
// process holds a message-only window, so the desktop stays up until the
// wineserver is stopped.

#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = DefWindowProcW;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = L"MirrovanticaTestDesktopKeeper";
  if (!RegisterClassW(&windowClass)) return 1;
  if (!CreateWindowExW(0, windowClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, nullptr)) {
    return 1;
  }
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
  return 0;
}
