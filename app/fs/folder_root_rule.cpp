/*
 * Decides whether a path is a root from its text alone: it is one when cutting off its last
 * component and adding a backslash back leaves it unchanged.
 */
#include "app/fs/folder_root_rule.h"

#include "common/path_text.h"

namespace mv {

bool IsPathItsOwnParent(const std::wstring& path) {
  const std::wstring withoutSlash = WithoutTrailingBackslash(path);
  const std::size_t cut = withoutSlash.find_last_of(L"\\:");
  const std::wstring parent = cut == std::wstring::npos ? std::wstring() : withoutSlash.substr(0, cut + 1);
  return parent + L'\\' == path;
}

}  // namespace mv
