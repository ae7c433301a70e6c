/*
 * Builds the registry editor's path and its parameters for backing up and restoring the
 * configuration. Each file and key is quoted so that a path with spaces stays one argument.
 */
#include "app/shell/config_backup_commands.h"

namespace mv {
namespace {

std::wstring Quoted(std::wstring_view text) {
  std::wstring quoted;
  quoted.reserve(text.size() + 2);
  quoted += L'"';
  quoted += text;
  quoted += L'"';
  return quoted;
}

}  // namespace

std::wstring RegistryEditorIn(std::wstring_view windowsFolder) {
  std::wstring path(windowsFolder);
  // An empty folder gives "\regedit.exe"; "C:\Windows" and "C:\Windows\" both give
  // "C:\Windows\regedit.exe".
  if (path.empty() || path.back() != L'\\') path += L'\\';
  return path + kRegistryEditorName;
}

std::wstring ExportParameters(std::wstring_view file) {
  return L"/E " + Quoted(file) + L' ' + Quoted(kConfigKeyForRegistryEditor);
}

std::wstring ImportParameters(std::wstring_view file) { return L"/S " + Quoted(file); }

}  // namespace mv
