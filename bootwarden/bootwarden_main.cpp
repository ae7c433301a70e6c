// Bootwarden.exe: registers and removes the scheduled tasks that start
// Mirrovantica when the user logs on and that run its Explorer window helper
// in the user's context. The options page starts it elevated with "/create"
// or "/delete"; "/uninstall" removes both tasks. It shows nothing and its
// exit code means nothing.

#include <windows.h>
#include <objbase.h>

#include <string>

#include "app/fs/path_system_win.h"
#include "app/run/missing_folders_win.h"
#include "bootwarden/registrar_actions_win.h"
#include "bootwarden/registrar_run.h"
#include "common/file_exists_win.h"
#include "common/program_folder_win.h"
#include "common/registry_win.h"

namespace mv {
namespace {

// The variable's value; empty when it is not set.
std::wstring EnvironmentValue(const wchar_t* name) {
  std::wstring value(256, L'\0');
  while (true) {
    const DWORD length = GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size()));
    if (length < value.size()) {
      value.resize(length);
      return value;
    }
    value.resize(length);
  }
}

void RunBootwarden() {
  // Without its own folder the task files would be looked for in the working folder.
  const std::wstring programFolder = ProgramFolder();
  if (programFolder.empty()) return;
  const std::wstring systemDir = GetSystemDir();
  const std::wstring schtasks = systemDir + kTaskToolFileName;
  const RegistrarEnvironment env{.commandLine = GetCommandLineW(),
                                 .userName = EnvironmentValue(L"USERNAME"),
                                 .userDomain = EnvironmentValue(L"USERDOMAIN"),
                                 .programFolder = programFolder,
                                 .schtasksPresent = !systemDir.empty() && FileExists(schtasks)};
  Win32Registry registry(HKEY_CURRENT_USER);
  ShellRegistrarActions actions(schtasks);
  RunRegistrar(env, registry, actions);
}

}  // namespace
}  // namespace mv

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  // MSXML and the shell's execute call both want a single-threaded apartment.
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  mv::RunBootwarden();
  if (SUCCEEDED(com)) CoUninitialize();
  return 0;
}
