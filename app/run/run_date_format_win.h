#pragma once
#include <string>

namespace mv {

// The short date format of the named locale (nullptr: the user's), as
// FormatDateTime reads it; "dd.MM.yyyy" when the locale gives none.
std::wstring ShortDatePattern(const wchar_t* localeName = nullptr);

// The date-time pattern of a run's texts (log entries, report entries): the
// short date format followed by " hh:mm".
std::wstring RunDateTimePattern(const wchar_t* localeName = nullptr);

}  // namespace mv
