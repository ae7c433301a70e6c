#include "app/jobs/group_name.h"

#include <algorithm>
#include <iterator>

namespace mv {

std::wstring WithoutForbiddenGroupChars(std::wstring_view text) {
  std::wstring clean;
  for (wchar_t c : text) {
    if (kForbiddenGroupNameChars.find(c) == std::wstring_view::npos) clean.push_back(c);
  }
  return clean;
}

std::optional<TypedGroupName> RejectForbiddenGroupChar(const std::wstring& text, std::size_t caret) {
  const std::size_t last = text.find_last_of(kForbiddenGroupNameChars);
  if (last == std::wstring::npos) return std::nullopt;
  const wchar_t rejected = text[last];
  const std::size_t caretAt = std::min(caret, text.size());
  const auto removedBeforeCaret = std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(caretAt), rejected);
  TypedGroupName result;
  std::remove_copy(text.begin(), text.end(), std::back_inserter(result.text), rejected);
  result.caret = caretAt - static_cast<std::size_t>(removedBeforeCaret);
  return result;
}

}  // namespace mv
