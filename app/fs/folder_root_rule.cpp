#include "app/fs/folder_root_rule.h"

namespace mv {

bool IsPathItsOwnParent(const std::wstring& path) {
  std::wstring withoutSlash = path;
  if (!withoutSlash.empty() && withoutSlash.back() == L'\\') withoutSlash.pop_back();
  const std::size_t cut = withoutSlash.find_last_of(L"\\:");
  const std::wstring parent = cut == std::wstring::npos ? std::wstring() : withoutSlash.substr(0, cut + 1);
  return parent + L'\\' == path;
}

}  // namespace mv
