#pragma once
// The time-stamp-and-size text of the preview's detail rows, e.g.
// "12.12.2026 15:34, 1.234 KB".

#include <cstdint>
#include <string>
#include <string_view>

namespace mv {

// The size in kilobytes (bytes / 1024, rounded to the nearest whole number)
// with "." between groups of three digits from the right; "1" when it rounds
// to 0, so that no listed file reads as empty.
std::wstring PreviewKilobytesText(std::int64_t sizeBytes);

// The date as `dateTimePattern` formats it, ", ", the size as
// PreviewKilobytesText gives it, then `kbSuffix` (message Str182).
std::wstring PreviewStampAndSizeText(double date, std::int64_t sizeBytes, std::wstring_view dateTimePattern,
                                     const std::wstring& kbSuffix);

}  // namespace mv
