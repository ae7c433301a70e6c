#pragma once
// Message texts that name themselves ("S119"), so a test sees which message a
// window or a composed text used.

#include <string>

#include "common/language.h"

namespace mv::test {

inline LangStrings NamedStrings() {
  LangStrings strings;
  for (int n = 0; n < kMessageTextCount; ++n) strings.Set(n, L"S" + std::to_wstring(n));
  return strings;
}

}  // namespace mv::test
