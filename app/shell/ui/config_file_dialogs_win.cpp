#include "app/shell/ui/config_file_dialogs_win.h"

#include <commdlg.h>

#include <iterator>
#include <string>

namespace mv {
namespace {

// Pairs of description and pattern, each ended by a null, the list by a second one.
constexpr wchar_t kRegistryExportFilter[] = L"Registry-Exporte (*.reg)\0*.reg\0";
constexpr wchar_t kRegistryExportExtension[] = L"reg";

enum class FileDialogKind { Save, Open };

std::optional<std::wstring> ChooseFile(HWND owner, FileDialogKind kind, const wchar_t* title,
                                       const std::wstring& proposedName) {
  wchar_t path[32768] = {};
  proposedName.copy(path, std::size(path) - 1);
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = kRegistryExportFilter;
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = path;
  dialog.nMaxFile = static_cast<DWORD>(std::size(path));
  dialog.lpstrTitle = title;
  dialog.lpstrDefExt = kRegistryExportExtension;
  dialog.Flags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY;
  if (kind == FileDialogKind::Save) {
    dialog.Flags |= OFN_OVERWRITEPROMPT;
    if (!GetSaveFileNameW(&dialog)) return std::nullopt;
  } else {
    dialog.Flags |= OFN_FILEMUSTEXIST;
    if (!GetOpenFileNameW(&dialog)) return std::nullopt;
  }
  return std::wstring(path);
}

}  // namespace

std::optional<std::wstring> Win32ConfigFileDialogs::ChooseBackupFile() {
  return ChooseFile(owner_(), FileDialogKind::Save, L"Registry-Export speichern", L"mirrovantica.reg");
}

std::optional<std::wstring> Win32ConfigFileDialogs::ChooseRestoreFile() {
  return ChooseFile(owner_(), FileDialogKind::Open, L"Registry-Export laden", L"");
}

}  // namespace mv
