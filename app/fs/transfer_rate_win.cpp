/*
 * Formats the rate from TransferRateToShow in the user's number format and hands it to the
 * progress's label.
 */
#include "app/fs/transfer_rate_win.h"

#include "app/fs/transfer_rate.h"
#include "common/number_format_win.h"

namespace mv {

std::wstring TransferRateText(std::int64_t transferredKB, std::uint64_t transferredTimeMs) {
  const auto rate = TransferRateToShow(transferredKB, transferredTimeMs);
  if (!rate) return {};
  return FormatGroupedNumber(rate->value, 1, nullptr) + rate->unit;
}

void ShowTransferRate(FileWorkProgress& progress) {
  const TransferMeter& meter = progress.Meter();
  // The time is checked here as well, because TransferRateText returns empty before 500 ms and
  // would otherwise blank the label.
  if (meter.TransferredTime > kTransferRateMinTimeMs)
    progress.SetTransferRateText(TransferRateText(meter.TransferredKB, meter.TransferredTime));
}

}  // namespace mv
