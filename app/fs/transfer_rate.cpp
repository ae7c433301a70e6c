/*
 * Turns the copy loop's kilobyte and millisecond counters into a rate and picks its unit.
 */
#include "app/fs/transfer_rate.h"

namespace mv {

std::optional<TransferRateDisplay> TransferRateToShow(std::int64_t transferredKB, std::uint64_t transferredTimeMs) {
  if (transferredTimeMs <= kTransferRateMinTimeMs) return std::nullopt;
  // Example: 2048 KB in 1000 ms is 2048 KB/s, shown as 2.0 MB/s; 2,097,152 KB/s lies above
  // 1,048,576 and shows as 2.0 GB/s.
  const double kbPerSecond = static_cast<double>(transferredKB) / (static_cast<double>(transferredTimeMs) / 1000.0);
  if (kbPerSecond > 1048576.0) return TransferRateDisplay{kbPerSecond / 1048576.0, L" GB/s"};
  return TransferRateDisplay{kbPerSecond / 1024.0, L" MB/s"};
}

}  // namespace mv
