/*
 * Formats and parses the state file's text: time stamps with "," as the decimal separator and 15
 * significant digits, and the lines of path and stamp pairs. FormatStateDate rounds through
 * std::to_chars in scientific form, strips the result into Digits, then lays those out in fixed or
 * scientific form. ParseStateDate checks the text and turns it into the form std::from_chars
 * reads. EncodeStateFile and DecodeStateFile add or remove the byte-order mark and UTF-8, and
 * decoding pairs each path line with the stamp on the next line.
 */
#include "app/run/state_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

#include "common/text_lines.h"
#include "common/utf8_codec.h"

namespace mv {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr int kSignificantDigits = 15;
// The largest 15-digit number within the double range. Above it, rounding to
// 15 digits would give a number beyond the range, which no reader takes.
constexpr double kLargestWritable = 1.79769313486231e308;

std::wstring Widen(std::string_view ascii) { return std::wstring(ascii.begin(), ascii.end()); }

// The decimal digits of |date| rounded to 15 significant digits, without
// trailing zeros, and the decimal exponent of the first digit.
struct Digits {
  std::string digits;
  int exponent = 0;
};

Digits SignificantDigits(double magnitude) {
  char buffer[64];
  // A precision of kSignificantDigits - 1 gives one digit before the point and 14 after it, 15 in
  // all. For example, 45123.5 becomes "4.51235000000000e+04", which yields the digits "451235"
  // once the trailing zeros are dropped, and the exponent 4.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific,
                                    kSignificantDigits - 1);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const std::size_t e = text.find('e');
  Digits out;
  for (const char c : text.substr(0, e)) {
    if (c != '.') out.digits.push_back(c);
  }
  while (out.digits.size() > 1 && out.digits.back() == '0') out.digits.pop_back();
  const std::string_view exponent = text.substr(e + 1);
  // from_chars takes no leading '+', so it is skipped; a '-' is read as part of the exponent.
  std::from_chars(exponent.data() + (exponent.front() == '+' ? 1 : 0), exponent.data() + exponent.size(),
                  out.exponent);
  return out;
}

// Digits "451235" with exponent 4 give five integer digits: "45123,5". Digits "15" with exponent
// -3 give "0," plus two zeros plus "15", which is "0,0015". Digits "12" with exponent 5 are padded
// to "120000".
std::string FixedText(const Digits& d) {
  std::string text;
  if (d.exponent < 0) {
    text.append("0,").append(static_cast<std::size_t>(-d.exponent - 1), '0').append(d.digits);
    return text;
  }
  const auto integerDigits = static_cast<std::size_t>(d.exponent) + 1;
  if (d.digits.size() <= integerDigits) return text.append(d.digits).append(integerDigits - d.digits.size(), '0');
  return text.append(d.digits, 0, integerDigits).append(1, ',').append(d.digits, integerDigits);
}

// Digits "1" with exponent -6 give "1E-6"; digits "15" with exponent 20 give "1,5E20".
std::string ScientificText(const Digits& d) {
  std::string text(1, d.digits.front());
  if (d.digits.size() > 1) text.append(1, ',').append(d.digits, 1);
  return text.append(1, 'E').append(std::to_string(d.exponent));
}

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// Accepts [+|-]digits[,digits][(E|e)[+|-]digits] with at least one mantissa
// digit and returns it in the form std::from_chars reads (no "+", "." as the
// separator); nothing for anything else.
std::optional<std::string> CanonicalNumber(std::wstring_view t) {
  std::string out;
  std::size_t i = 0;
  const auto sign = [&](bool keepPlus) {
    if (i < t.size() && (t[i] == L'+' || t[i] == L'-')) {
      if (t[i] == L'-' || keepPlus) out.push_back(static_cast<char>(t[i]));
      ++i;
    }
  };
  const auto digits = [&] {
    const std::size_t start = i;
    for (; i < t.size() && IsDigit(t[i]); ++i) out.push_back(static_cast<char>(t[i]));
    return i - start;
  };
  // A '+' before the mantissa is dropped and a '-' is kept. The exponent keeps either sign, since
  // from_chars refuses a '+' only at the very start.
  sign(false);
  std::size_t mantissaDigits = digits();
  if (i < t.size() && t[i] == L',') {
    out.push_back('.');
    ++i;
    mantissaDigits += digits();
  }
  // ",5" and "5," each have one mantissa digit and pass, while "," or "-" alone is refused.
  if (mantissaDigits == 0) return std::nullopt;
  if (i < t.size() && (t[i] == L'E' || t[i] == L'e')) {
    out.push_back('e');
    ++i;
    sign(true);
    if (digits() == 0) return std::nullopt;
  }
  if (i != t.size()) return std::nullopt;
  return out;
}

}  // namespace

std::wstring FormatStateDate(double date) {
  // Zero, NaN and both infinities are all written as "0".
  if (date == 0.0 || !std::isfinite(date)) return L"0";
  const Digits d = SignificantDigits(std::min(std::fabs(date), kLargestWritable));
  // Exponents -5 through 14 take the fixed form. So 0,00001 and 123456789012345 are fixed, while
  // 1E-6 and 1E15 are scientific.
  const bool fixed = d.exponent >= -5 && d.exponent < kSignificantDigits;
  return (date < 0 ? L"-" : L"") + Widen(fixed ? FixedText(d) : ScientificText(d));
}

std::optional<double> ParseStateDate(std::wstring_view text) {
  while (!text.empty() && text.front() == L' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == L' ') text.remove_suffix(1);
  const std::optional<std::string> number = CanonicalNumber(text);
  if (!number) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(number->data(), number->data() + number->size(), value);
  // An overflowing number makes from_chars report an error, and it is refused like a non-finite
  // value.
  if (error != std::errc() || end != number->data() + number->size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::vector<std::wstring> StateFileLines(const StateList& list) {
  std::vector<std::wstring> lines;
  lines.reserve(list.size() * 2);
  for (const auto& [path, date] : list) {
    // Such paths are skipped together with their stamp, so the lines stay in path and stamp pairs.
    if (path.empty() || path.find_first_of(L"\r\n") != std::wstring::npos) continue;
    lines.push_back(path);
    lines.push_back(FormatStateDate(date));
  }
  return lines;
}

std::string EncodeStateFile(const StateList& list) {
  std::string bytes(kBom);
  for (const std::wstring& line : StateFileLines(list)) bytes.append(ToUtf8(line)).append("\r\n");
  return bytes;
}

std::optional<StateList> DecodeStateFile(std::string_view bytes) {
  if (bytes.starts_with(kBom)) bytes.remove_prefix(kBom.size());
  const std::optional<std::wstring> text = FromUtf8(bytes);
  if (!text) return std::nullopt;
  const std::vector<std::wstring_view> lines = SplitTextLines(*text);
  StateList list;
  // An empty line where a path is expected ends the reading, so a trailing blank line is harmless.
  // An empty stamp line instead fails ParseStateDate and damages the whole file.
  for (std::size_t i = 0; i < lines.size() && !lines[i].empty(); i += 2) {
    if (i + 1 >= lines.size()) return std::nullopt;
    const std::optional<double> date = ParseStateDate(lines[i + 1]);
    if (!date) return std::nullopt;
    // emplace does not replace an entry, so the first of two case-equal paths keeps its stamp.
    list.emplace(std::wstring(lines[i]), *date);
  }
  return list;
}

}  // namespace mv
