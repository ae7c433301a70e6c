/*
 * Finds a free name for a copy: it splits a trailing " (n)" off the original, then tries higher
 * numbers with the caller's taken test until one is free.
 */
#include "app/jobs/job_copy_name.h"

#include <cwctype>
#include <string_view>

namespace mv {

namespace {

struct NumberedName {
  std::wstring stem;
  int number = 1;  // the original counts as the first
};

// Splits "Fotos (3)" into "Fotos" and 3; any other name is its own stem.
NumberedName SplitNumber(const std::wstring& name) {
  const std::size_t open = name.rfind(L" (");
  // Requires at least one character between " (" and ")"; in "Fotos (3)", open is 5 and the size
  // is 9.
  if (open == std::wstring::npos || name.size() < open + 4 || name.back() != L')') return {name};
  const std::wstring_view digits(name.data() + open + 2, name.size() - open - 3);
  if (digits.size() > 6) return {name};
  int number = 0;
  for (const wchar_t c : digits) {
    if (!std::iswdigit(c)) return {name};
    number = number * 10 + (c - L'0');
  }
  // A 1 or a leading zero is not taken as a copy number, so "Fotos (1)" gets the copy name "Fotos
  // (1) (2)".
  if (number < 2 || digits.front() == L'0') return {name};
  return {name.substr(0, open), number};
}

}  // namespace

std::wstring JobCopyName(const std::wstring& original, const std::function<bool(const std::wstring&)>& taken) {
  const NumberedName split = SplitNumber(original);
  for (int number = split.number + 1;; ++number) {
    std::wstring candidate = split.stem + L" (" + std::to_wstring(number) + L")";
    if (!taken(candidate)) return candidate;
  }
}

}  // namespace mv
