/*
 * Fills an OPENFILENAMEW from the request, runs the common save or open dialog, and returns the
 * path the dialog wrote into a local buffer.
 */
#include "common/ui/file_name_dialog.h"

#include <commdlg.h>

#include <iterator>

namespace mv {

std::optional<std::wstring> ChooseFileName(FileDialogKind kind, const FileDialogSpec& request) {
  wchar_t path[32768] = {};
  // The proposed name is cut to one less than the buffer, so the zeroed last character keeps it
  // terminated.
  request.proposedName.copy(path, std::size(path) - 1);
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = request.owner;
  dialog.lpstrFilter = request.filter;
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = path;
  dialog.nMaxFile = static_cast<DWORD>(std::size(path));
  dialog.lpstrTitle = request.title;
  dialog.lpstrDefExt = request.defaultExtension;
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

}  // namespace mv
