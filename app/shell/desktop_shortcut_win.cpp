/*
 * Reads the desktop folder from the shell's folder list in the registry and writes one shortcut
 * per job through CreateLink, counting those that were saved.
 */
#include "app/shell/desktop_shortcut_win.h"

#include "app/shell/create_link_win.h"
#include "app/shell/desktop_link.h"

namespace mv {
namespace {

constexpr wchar_t kShellFoldersKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

}  // namespace

std::wstring DesktopFolder(Registry& reg) { return reg.ReadText(kShellFoldersKey, L"Desktop").value_or(L""); }

int CreateDesktopShortcuts(Registry& reg, const std::vector<std::wstring>& jobs, const std::wstring& programFile,
                           const std::wstring& programFolder, const LangStrings& strings) {
  int saved = 0;
  for (const std::wstring& job : jobs) {
    // The desktop folder is read again for every job; when the value is missing, the link path
    // becomes "\" + name + ".lnk".
    if (CreateLink(DesktopLinkForJob(programFile, programFolder, DesktopFolder(reg), job, strings))) ++saved;
  }
  return saved;
}

}  // namespace mv
