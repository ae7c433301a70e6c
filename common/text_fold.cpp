/*
 * Upper-cases wide characters by fixed code-point rules and builds name equality and ordering on
 * that one mapping, so both comparisons ignore case for the letters it covers. The string form
 * maps each character of a copy. The comparisons map both sides one character at a time and build
 * no strings.
 */
#include "common/text_fold.h"

#include <algorithm>

namespace mv {

wchar_t RegistryUpper(wchar_t c) {
  const auto u = static_cast<unsigned>(c);
  if (u < 0x80) return u >= 'a' && u <= 'z' ? static_cast<wchar_t>(u - 0x20) : c;
  // Latin-1 small letters lie 0x20 above their capitals; 0xF7 is excluded because it is not a
  // letter.
  if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return static_cast<wchar_t>(u - 0x20);
  // The capital of 0xFF lies outside Latin-1, so it gets a mapping of its own.
  if (u == 0xFF) return static_cast<wchar_t>(0x178);
  // Latin Extended-A: upper case at even code points, except the run 0x139-0x148
  // and 0x179-0x17E, which start at odd ones.
  if (u >= 0x100 && u <= 0x137) return static_cast<wchar_t>(u & ~1u);
  // In these runs the capital is the odd code point: 0x13A becomes 0x139, and 0x139 stays as it
  // is.
  if ((u >= 0x139 && u <= 0x148) || (u >= 0x179 && u <= 0x17E)) return static_cast<wchar_t>(u % 2 == 0 ? u - 1 : u);
  if (u >= 0x14A && u <= 0x177) return static_cast<wchar_t>(u & ~1u);
  if (u >= 0x3B1 && u <= 0x3C9 && u != 0x3C2) return static_cast<wchar_t>(u - 0x20);
  // Final sigma has no capital of its own and maps to the same capital as ordinary sigma.
  if (u == 0x3C2) return static_cast<wchar_t>(0x3A3);
  if (u >= 0x430 && u <= 0x44F) return static_cast<wchar_t>(u - 0x20);
  // This run sits 0x50 above its capitals, so 0x451 becomes 0x401.
  if (u >= 0x450 && u <= 0x45F) return static_cast<wchar_t>(u - 0x50);
  return c;
}

std::wstring RegistryUpper(std::wstring_view text) {
  std::wstring out(text);
  for (wchar_t& c : out) c = RegistryUpper(c);
  return out;
}

bool RegistryNamesEqual(std::wstring_view a, std::wstring_view b) {
  // The sizes are compared first because this form of std::equal reads as many characters of b as
  // a has.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) { return RegistryUpper(x) == RegistryUpper(y); });
}

bool RegistryNameLess(std::wstring_view a, std::wstring_view b) {
  // When one name is a prefix of the other, the shorter name orders first.
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](wchar_t x, wchar_t y) { return RegistryUpper(x) < RegistryUpper(y); });
}

}  // namespace mv
