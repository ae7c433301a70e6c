#include "common/path_compact.h"

namespace mv {

namespace {

constexpr wchar_t kEllipsis[] = L"...";

// Where the root ends: just after the first backslash that follows a
// character other than a backslash; npos when there is no such backslash.
std::size_t RootEnd(const std::wstring& path) {
  const std::size_t name = path.find_first_not_of(L'\\');
  if (name == std::wstring::npos) return std::wstring::npos;
  const std::size_t slash = path.find(L'\\', name);
  return slash == std::wstring::npos ? std::wstring::npos : slash + 1;
}

std::wstring CutToFit(const std::wstring& text, const TextFits& fits) {
  for (std::size_t keep = text.size(); keep > 0; --keep) {
    std::wstring candidate = text.substr(0, keep - 1) + kEllipsis;
    if (fits(candidate)) return candidate;
  }
  return kEllipsis;
}

}  // namespace

std::wstring CompactPathToFit(const std::wstring& path, const TextFits& fits) {
  if (fits(path)) return path;
  const std::size_t rootEnd = RootEnd(path);
  if (rootEnd == std::wstring::npos || rootEnd >= path.size()) return CutToFit(path, fits);
  const std::wstring root = path.substr(0, rootEnd);
  // A trailing backslash belongs to the last name ("Fotos\").
  const std::size_t searchEnd = path.size() >= 2 ? path.size() - 2 : 0;
  const std::size_t lastSlash = path.rfind(L'\\', searchEnd);
  std::size_t cut = rootEnd;
  std::wstring candidate;
  while (true) {
    const std::size_t next = path.find(L'\\', cut);
    if (next == std::wstring::npos || next > lastSlash || lastSlash < rootEnd) break;
    cut = next + 1;
    candidate = root + kEllipsis + L"\\" + path.substr(cut);
    if (fits(candidate)) return candidate;
  }
  return CutToFit(candidate.empty() ? path : candidate, fits);
}

}  // namespace mv
