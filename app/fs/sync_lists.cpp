#include "app/fs/sync_lists.h"

#include <cstring>

#include "common/text_fold.h"

namespace mv {

bool SyncKeyLess(std::wstring_view a, std::wstring_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    const wchar_t x = RegistryUpper(a[i]);
    const wchar_t y = RegistryUpper(b[i]);
    if (x != y) return x < y;
  }
  return a.size() < b.size();
}

bool SyncKeyEqual(std::wstring_view a, std::wstring_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i] && RegistryUpper(a[i]) != RegistryUpper(b[i])) return false;
  }
  return true;
}

std::uint64_t SyncKeyHash(std::wstring_view key) {
  // FNV-1a over the folded code units; the final mix spreads the low bits the
  // index masks with.
  std::uint64_t hash = 14695981039346656037ull;
  for (const wchar_t c : key) {
    hash ^= static_cast<std::uint16_t>(RegistryUpper(c));
    hash *= 1099511628211ull;
  }
  return hash ^ (hash >> 29);
}

std::wstring_view SyncKeyArena::Store(std::wstring_view text) {
  if (text.empty()) return {};
  if (text.size() > capacity_ - used_) {
    capacity_ = std::max(kChunkChars, text.size());
    chunks_.push_back(std::make_unique_for_overwrite<wchar_t[]>(capacity_));
    used_ = 0;
  }
  wchar_t* place = chunks_.back().get() + used_;
  std::memcpy(place, text.data(), text.size() * sizeof(wchar_t));
  used_ += text.size();
  return std::wstring_view(place, text.size());
}

}  // namespace mv
