/*
 * Keeps kForbiddenGroupNameChars out of group names, both for a whole text and after each
 * keystroke through RejectLastForbiddenChar.
 */
#include "app/jobs/group_name.h"

namespace mv {

std::wstring WithoutForbiddenGroupChars(std::wstring_view text) {
  std::wstring clean;
  for (wchar_t c : text) {
    // Each forbidden character is dropped, so "A/B" becomes "AB".
    if (kForbiddenGroupNameChars.find(c) == std::wstring_view::npos) clean.push_back(c);
  }
  return clean;
}

std::optional<TypedGroupName> RejectForbiddenGroupChar(const std::wstring& text, std::size_t caret) {
  return RejectLastForbiddenChar(text, caret, kForbiddenGroupNameChars);
}

}  // namespace mv
