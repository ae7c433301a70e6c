#pragma once
#include <string>

#include "common/number_format.h"

namespace mv {

// The number with `decimals` places and thousands separators in the number
// format of the named locale (nullptr: the user's); the plain "%.*f" form when
// the system cannot format it.
std::wstring FormatGroupedNumber(double value, int decimals, const wchar_t* localeName);

// Grouping with the user's separators, read once: for numbers formatted by
// the thousand, such as a count shown for every file. For values that are not
// negative it gives what FormatGroupedNumber gives.
FixedSeparatorNumberFormat UserSeparatorNumberFormat();

// NumberFormat in the user's locale.
class UserNumberFormat final : public NumberFormat {
 public:
  std::wstring Grouped(double value, int decimals) override { return FormatGroupedNumber(value, decimals, nullptr); }
};

}  // namespace mv
