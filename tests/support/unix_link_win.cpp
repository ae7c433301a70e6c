/*
 * Makes and removes Unix symbolic links through Wine's shell, after turning the Windows paths into
 * Unix names.
 */
#include "tests/support/unix_link_win.h"

#include <windows.h>

#include <optional>
#include <string>

#include "tests/support/unix_command_win.h"

namespace mv::test {

bool MakeUnixFolderLink(const std::wstring& link, const std::wstring& target) {
  const std::optional<std::string> linkName = UnixNameOf(link);
  const std::optional<std::string> targetName = UnixNameOf(target);
  if (!linkName || !targetName) return false;
  RunUnixCommand("ln -s " + ShellQuoted(*targetName) + " " + ShellQuoted(*linkName));
  // Success is judged by what Windows now sees: the link must show the reparse-point attribute, as
  // Wine gives a folder symlink.
  const DWORD attributes = GetFileAttributesW(link.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

void RemoveUnixLinksBelow(const std::wstring& folder) {
  const std::optional<std::string> folderName = UnixNameOf(folder);
  if (!folderName) return;
  RunUnixCommand("find " + ShellQuoted(*folderName) + " -type l -delete");
}

}  // namespace mv::test
