/*
 * Chooses the help page by the language file's name. The German page is used only when the name
 * equals "deutsch" under RegistryNamesEqual; every other name gets the English page.
 */
#include "app/shell/network_drive_help.h"

#include "common/text_fold.h"

namespace mv {

std::wstring NetworkDriveHelpAddress(const std::wstring& language) {
  if (RegistryNamesEqual(language, L"deutsch")) return L"https://www.korvex-software.de/mirrovantica/hilfe/netzlaufwerk";
  return L"https://www.korvex-software.de/mirrovantica/en/help/network-drive";
}

}  // namespace mv
