/*
 * Detects Wine by an ntdll export, turns the build's Unix program folder into a Wine Z: path, and
 * gives each test a fresh folder under the temp folder. MakeTestFolder first removes Unix links
 * below an existing folder, then deletes the whole tree through the shell and creates the parent
 * and test folders again.
 */
#include "tests/support/wine_win.h"

#include <windows.h>
#include <shellapi.h>

#include "tests/support/unix_link_win.h"

namespace mv::test {

bool RunningUnderWine() {
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

std::wstring ProgramDir() {
  // The build passes the Linux path; Wine maps the Linux root to drive Z:.
  std::wstring dir = L"Z:";
  // Each slash becomes a backslash and each byte is widened on its own; for example "/opt/mv/bin"
  // gives "Z:\opt\mv\bin".
  for (const char* c = MV_PROGRAM_DIR; *c; ++c) dir += *c == '/' ? L'\\' : static_cast<wchar_t>(*c);
  return dir + L"\\";
}

std::wstring MakeTestFolder(const std::wstring& name) {
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  std::wstring folder = std::wstring(temp) + L"mv-tests\\" + name;
  if (GetFileAttributesW(folder.c_str()) != INVALID_FILE_ATTRIBUTES) RemoveUnixLinksBelow(folder);
  std::wstring doubleNul = folder + L'\0';
  SHFILEOPSTRUCTW op{};
  op.wFunc = FO_DELETE;
  op.pFrom = doubleNul.c_str();
  op.fFlags = FOF_NO_UI;
  SHFileOperationW(&op);
  CreateDirectoryW((std::wstring(temp) + L"mv-tests").c_str(), nullptr);
  CreateDirectoryW(folder.c_str(), nullptr);
  return folder + L"\\";
}

}  // namespace mv::test
