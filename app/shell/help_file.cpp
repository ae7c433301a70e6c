/*
 * Picks the language's PDF in the program folder when it exists, otherwise the English one.
 */
#include "app/shell/help_file.h"

namespace mv {

std::wstring HelpFilePath(const std::wstring& programFolder, const std::wstring& language,
                          const std::function<bool(const std::wstring& path)>& fileExists) {
  const std::wstring own = programFolder + language + L".pdf";
  // An empty language skips the existence check; nothing is inserted between folder and name, so
  // the folder needs its trailing backslash.
  if (!language.empty() && fileExists(own)) return own;
  return programFolder + L"english.pdf";
}

}  // namespace mv
