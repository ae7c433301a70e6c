/*
 * Text-only helpers that add or remove one trailing backslash and find the folder part of a path.
 */
#include "common/path_text.h"

namespace mv {

std::wstring WithTrailingBackslash(std::wstring path) {
  if (!path.empty() && path.back() != L'\\') path += L'\\';
  return path;
}

std::wstring WithoutTrailingBackslash(std::wstring path) {
  if (!path.empty() && path.back() == L'\\') path.pop_back();
  return path;
}

// "C:\a\b.txt" gives "C:\a\", and "C:\a\" gives itself.
std::wstring ContainingFolder(const std::wstring& path) {
  const std::size_t slash = path.rfind(L'\\');
  return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}

}  // namespace mv
