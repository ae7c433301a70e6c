#pragma once
// Numbers as the user reads them: digits grouped by three with a thousands
// separator and a fixed number of decimals. The product formats through the
// user's locale (number_format_win.h); tests use fixed separators.

#include <string>

namespace mv {

class NumberFormat {
 public:
  virtual ~NumberFormat() = default;
  // The value rounded to `decimals` places (0 gives no decimal separator),
  // with thousands separators.
  virtual std::wstring Grouped(double value, int decimals) = 0;
};

// Groups with the given separators, independent of any locale.
class FixedSeparatorNumberFormat final : public NumberFormat {
 public:
  FixedSeparatorNumberFormat(std::wstring thousandsSep, std::wstring decimalSep)
      : thousandsSep_(std::move(thousandsSep)), decimalSep_(std::move(decimalSep)) {}
  std::wstring Grouped(double value, int decimals) override;

 private:
  std::wstring thousandsSep_;
  std::wstring decimalSep_;
};

// A whole-number counter as the general number format prints it: no
// separators and, since the value is whole, no decimals ("1234", "-3").
std::wstring WholeNumberText(double value);

}  // namespace mv
