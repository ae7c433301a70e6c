#pragma once
// The sentence under the direction arrows of the job editor.

#include "common/messages.h"

namespace mv {

// Which message explains the chosen directions: Folder 1 to Folder 2
// (`down`), Folder 2 to Folder 1 (`up`), both, or neither.
Msg DirectionExplanation(bool down, bool up);

}  // namespace mv
