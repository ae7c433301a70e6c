#pragma once
// The transfer rate the copy loop shows: kilobytes moved per second of time
// spent reading and writing, in MB/s or, above 1,048,576 KB/s, in GB/s.

#include <cstdint>
#include <optional>

namespace mv {

// The rate is shown only once more than this much copy time has passed.
inline constexpr std::uint64_t kTransferRateMinTimeMs = 500;

struct TransferRateDisplay {
  double value = 0;            // in the unit below
  const wchar_t* unit = L"";   // " MB/s" or " GB/s", with its leading blank
};

// Nothing while transferredTimeMs is 500 ms or less.
std::optional<TransferRateDisplay> TransferRateToShow(std::int64_t transferredKB, std::uint64_t transferredTimeMs);

}  // namespace mv
