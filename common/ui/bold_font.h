#pragma once
#include <windows.h>

#include "common/ui/gdi.h"

namespace mv {

// The same face and size as `font` (the system's GUI font when null), bold.
UniqueFont BoldVariantOf(HFONT font);

}  // namespace mv
