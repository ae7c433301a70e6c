#pragma once
// The transfer-rate label's text in a locale's number format.

#include <cstdint>
#include <string>

namespace mv {

// The number with thousands separators and one decimal in the number format
// of the named locale (nullptr: the user's); the plain "%.1f" form when the
// system cannot format it.
std::wstring FormatOneDecimal(double value, const wchar_t* localeName);

// The label text for the copy loop's counters in the user's number format,
// such as "1,234.5 MB/s"; empty while the rate is not shown yet.
std::wstring TransferRateText(std::int64_t transferredKB, std::uint64_t transferredTimeMs);

}  // namespace mv
