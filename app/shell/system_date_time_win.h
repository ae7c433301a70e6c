#pragma once
#include <string>

namespace mv {

// The current local date and time in the user's short date and long time
// formats, joined by a blank ("13.12.2026 21:40:05").
std::wstring SystemDateTimeText();

}  // namespace mv
