/*
 * Composes the viewer's label texts from counts, durations and message texts.
 */
#include "app/report/report_view.h"

namespace mv {

// The fixed "." grouping and "," decimal separators with zero decimals make the count look the
// same in any locale.
std::wstring DottedCount(double count) { return FixedSeparatorNumberFormat(L".", L",").Grouped(count, 0); }

std::wstring SucceededText(double succeeded, double toUpdate, NumberFormat& locale) {
  std::wstring text = DottedCount(succeeded);
  if (const std::optional<double> percent = SucceededPercent(succeeded, toUpdate)) {
    // With 3 of 4 files updated, and a point as the locale's decimal separator, the text is "3
    // (75.00%)".
    text += L" (" + locale.Grouped(*percent, 2) + L"%)";
  }
  return text;
}

std::wstring DurationText(const ReportDuration& duration, const LangStrings& texts) {
  return std::to_wstring(duration.minutes) + L" " + texts.Str(Msg::MinutesWord) + L", " +
         std::to_wstring(duration.seconds) + L" " + texts.Str(Msg::SecondsUnit);
}

std::wstring WarningsTabCaption(std::size_t warningCount, const LangStrings& texts) {
  return texts.Str(Msg::WarningsTabOpen) + DottedCount(static_cast<double>(warningCount)) +
         texts.Str(Msg::WarningsTabClose);
}

}  // namespace mv
