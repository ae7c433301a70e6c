#pragma once
// Formats an OLE date with a date-time pattern as the language files write it
// (the message text that holds the program's date-time pattern):
//   d dd      day of the month, without / with a leading zero
//   m mm      month; directly after an hour token they mean minutes
//   yy yyyy   two- / four-digit year
//   h hh      hour (24-hour)
//   n nn      minute
//   s ss      second
//   z zzz     millisecond
//   "..." '...'  literal text
// Letter case does not matter. Any other character, including "/" and ":",
// stands for itself.

#include <string>
#include <string_view>

namespace mv {

std::wstring FormatDateTime(std::wstring_view pattern, double date);

}  // namespace mv
