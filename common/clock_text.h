#pragma once
// Clock texts: exactly five characters "hh:mm", 24-hour, leading zeros. Hours
// are characters 1-2 and minutes characters 4-5.

#include <optional>
#include <string>
#include <string_view>

namespace mv {

struct ClockTime {
  int hour = 0;
  int minute = 0;
  int MinuteOfDay() const { return hour * 60 + minute; }
  bool operator==(const ClockTime&) const = default;
};

// Nothing unless the text is five characters "dd:dd" with hour < 24 and minute < 60.
std::optional<ClockTime> ParseClockText(std::wstring_view text);
std::wstring FormatClockText(ClockTime time);
// The "hh:mm" text of an OLE date's time of day.
std::wstring ClockTextOf(double date);

}  // namespace mv
