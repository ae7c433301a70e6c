#pragma once
// The choices of the start question dialogs (confirmation before an automatic
// start, recovery of a missed start) and the answer they make.

#include "app/automation/confirmed_start.h"

namespace mv {

// The three options, top to bottom.
enum class StartOption { RunNow, Later, Skip };

// The minutes of the "later" list, in list order.
inline constexpr int kLaterChoicesMinutes[] = {5, 15, 30, 60, 120};

// The answer of `option`; for Later the minutes at `laterIndex` of the list,
// where an index outside the list counts as its first entry.
StartAnswer StartAnswerOf(StartOption option, int laterIndex);

}  // namespace mv
