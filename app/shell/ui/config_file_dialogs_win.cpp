/*
 * Opens the system save or open dialog for a registry export file, with a .reg filter and default
 * extension, owned by the window the owner function returns at that moment.
 */
#include "app/shell/ui/config_file_dialogs_win.h"

#include "common/ui/file_name_dialog.h"

namespace mv {
namespace {

// Pairs of description and pattern, each ending in a null; the literal's own terminator adds the
// final null that ends the list.
constexpr wchar_t kRegistryExportFilter[] = L"Registry-Exporte (*.reg)\0*.reg\0";
constexpr wchar_t kRegistryExportExtension[] = L"reg";

}  // namespace

std::optional<std::wstring> Win32ConfigFileDialogs::ChooseBackupFile() {
  // owner_ is called on each opening, so the window handle current at that time becomes the owner.
  return ChooseFileName(FileDialogKind::Save, {.owner = owner_(),
                                               .title = L"Registry-Export speichern",
                                               .filter = kRegistryExportFilter,
                                               .defaultExtension = kRegistryExportExtension,
                                               .proposedName = L"mirrovantica.reg"});
}

std::optional<std::wstring> Win32ConfigFileDialogs::ChooseRestoreFile() {
  return ChooseFileName(FileDialogKind::Open, {.owner = owner_(),
                                               .title = L"Registry-Export laden",
                                               .filter = kRegistryExportFilter,
                                               .defaultExtension = kRegistryExportExtension,
                                               .proposedName = L""});
}

}  // namespace mv
