/*
 * Builds the copy's temporary names and recognizes them. Both functions use the same prefix,
 * suffix and digit count, so every name CopyTempName makes passes IsCopyTempName.
 */
#include "app/fs/copy_temp_name.h"

#include <algorithm>

namespace mv {
namespace {

constexpr std::wstring_view kPrefix = L"~mv";
constexpr std::wstring_view kSuffix = L".mvtmp";
constexpr std::size_t kCounterDigits = 8;
constexpr wchar_t kDigits[] = L"0123456789abcdef";

bool IsLowerHexDigit(wchar_t c) { return (c >= L'0' && c <= L'9') || (c >= L'a' && c <= L'f'); }

}  // namespace

std::wstring CopyTempName(std::uint32_t counter) {
  std::wstring name(kPrefix);
  // Emits digits from the most significant one down: counter 42 gives "0000002a".
  for (std::size_t digit = kCounterDigits; digit-- > 0;) name += kDigits[(counter >> (4 * digit)) & 0xFu];
  return name.append(kSuffix);
}

bool IsCopyTempName(std::wstring_view name) {
  // The length is checked first, which keeps the counter slice below within range.
  if (name.size() != kPrefix.size() + kCounterDigits + kSuffix.size()) return false;
  if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) return false;
  const std::wstring_view counter = name.substr(kPrefix.size(), kCounterDigits);
  return std::all_of(counter.begin(), counter.end(), IsLowerHexDigit);
}

}  // namespace mv
