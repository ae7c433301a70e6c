#pragma once
// Helpers for tests of the scan and its lists.

#include <string>
#include <vector>

#include "common/language.h"

namespace mv::test {

// The keys of a scan list in its sorted order.
template <class List>
std::vector<std::wstring> KeysInOrder(const List& list) {
  std::vector<std::wstring> keys;
  for (std::size_t i = 0; i < list.Count(); ++i) keys.emplace_back(list.At(i).key);
  return keys;
}

// The German message texts the scan shows and reports with (Str19, Str279, Str280).
inline LangStrings ScanMessageTexts() {
  LangStrings strings;
  strings.Set(19, L" wird durchsucht...");
  strings.Set(279, L"Der Ordner \"");
  strings.Set(280, L"\" konnte nicht vollständig gelesen werden");
  return strings;
}

}  // namespace mv::test
