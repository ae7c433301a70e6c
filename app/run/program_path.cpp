/*
 * Splits the program path off a command text and matches process paths against a wanted name,
 * ignoring letter case.
 */
#include "app/run/program_path.h"

#include "common/text_fold.h"

namespace mv {

std::wstring ExtractProgramPath(std::wstring_view commandText) {
  if (commandText.starts_with(L'"')) {
    const std::wstring_view quoted = commandText.substr(1);
    // Without a closing quote, find returns npos and the rest of the text is kept. For example,
    // "C:\a b\x.exe" -y gives C:\a b\x.exe.
    return std::wstring(quoted.substr(0, quoted.find(L'"')));
  }
  return std::wstring(commandText.substr(0, commandText.find(L' ')));
}

bool IsProcessNamed(std::wstring_view processPath, std::wstring_view wanted) {
  if (wanted.empty()) return false;
  const std::size_t slash = processPath.find_last_of(L"\\/");
  // Either separator counts, so C:/tools/x.exe gives the file name x.exe.
  const std::wstring_view fileName = slash == std::wstring_view::npos ? processPath : processPath.substr(slash + 1);
  return RegistryNamesEqual(fileName, wanted) || RegistryNamesEqual(processPath, wanted);
}

}  // namespace mv
