// winnudge.exe: opens the folder named by the program key's value "WINNUDGE"
// in Explorer and closes the new Explorer window a moment later. It takes no
// arguments, shows nothing and reports nothing: its caller judges success by
// whether the folder can be reached afterwards.

#include <windows.h>
#include <objbase.h>

#include "common/clock_win.h"
#include "common/registry_win.h"
#include "winnudge/explorer_desktop_win.h"
#include "winnudge/explorer_nudge.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  // The shell may hand the start to extensions that need COM on this thread.
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  mv::Win32Registry registry;
  mv::Win32ExplorerDesktop desktop;
  mv::Win32Clock clock;
  mv::NudgeExplorer(registry, desktop, clock);
  if (SUCCEEDED(com)) CoUninitialize();
  return 0;
}
