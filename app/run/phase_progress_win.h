#pragma once
// The progress display the phases share: both bars (fed only while the main
// window is shown) and the remaining-items text.

#include <cstddef>
#include <string>

#include "app/run/run_context_win.h"

namespace mv {

void ShowTotalProgress(RunContext& run, std::size_t position, std::size_t maximum);
void ShowItemProgress(RunContext& run, std::size_t position, std::size_t maximum);

// The count with the user's thousands separators and no decimals, " " and
// message Str271, e.g. "1,234 files remaining".
std::wstring RemainingFilesText(RunContext& run, double count);

}  // namespace mv
