#pragma once
// The transfer-rate label's text in a locale's number format.

#include <cstdint>
#include <string>

#include "app/fs/file_work_progress.h"

namespace mv {

// The label text for the copy loop's counters in the user's number format,
// such as "1,234.5 MB/s"; empty while the rate is not shown yet.
std::wstring TransferRateText(std::int64_t transferredKB, std::uint64_t transferredTimeMs);

// Sets the progress's rate text from its transfer meter once the meter has
// counted long enough for a rate; until then the label keeps its text.
void ShowTransferRate(FileWorkProgress& progress);

}  // namespace mv
