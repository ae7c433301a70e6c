#pragma once
#include <string>

namespace mv {

// The date-time pattern of a run's texts (log entries, report entries): the
// short date format of the named locale (nullptr: the user's) followed by
// " hh:mm"; "dd.MM.yyyy hh:mm" when the locale gives no short date format.
std::wstring RunDateTimePattern(const wchar_t* localeName = nullptr);

}  // namespace mv
