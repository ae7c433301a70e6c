/*
 * Strips every copy of the last forbidden character from a typed name and moves the caret left by
 * the number of copies removed before it.
 */
#include "app/jobs/typed_name.h"

#include <algorithm>
#include <iterator>

namespace mv {

std::optional<TypedName> RejectLastForbiddenChar(const std::wstring& text, std::size_t caret,
                                                 std::wstring_view forbidden) {
  const std::size_t last = text.find_last_of(forbidden);
  if (last == std::wstring::npos) return std::nullopt;
  const wchar_t rejected = text[last];
  const std::size_t caretAt = std::min(caret, text.size());
  const auto removedBeforeCaret =
      std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(caretAt), rejected);
  TypedName result;
  std::remove_copy(text.begin(), text.end(), std::back_inserter(result.text), rejected);
  // Example: text "a/b/c", caret 4, forbidden "/": the two slashes before the caret go, giving
  // "abc" with caret 2, still before 'c'.
  result.caret = caretAt - static_cast<std::size_t>(removedBeforeCaret);
  return result;
}

}  // namespace mv
