/*
 * Lists the "*.ini" files of a folder with FindFirstFileW and FindNextFileW; UniqueFindHandle
 * closes the search when the function returns.
 */
#include "app/shell/language_file_list_win.h"

#include <windows.h>

#include "common/handles_win.h"

namespace mv {

std::vector<std::wstring> LanguageFileNames(const std::wstring& folder) {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW found{};
  const UniqueFindHandle find(FindFirstFileW((folder + L"*.ini").c_str(), &found));
  // A folder without a match, or one that cannot be read, gives an empty list.
  if (!find) return names;
  do {
    // Only the directory attribute excludes an entry; hidden or system files are listed too.
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.emplace_back(found.cFileName);
  } while (FindNextFileW(find.Get(), &found));
  return names;
}

}  // namespace mv
