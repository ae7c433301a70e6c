#pragma once
// Keeping a window on the screen: where a window goes so that it lies fully
// inside an area (a monitor's work area). Portable, so the arithmetic is
// tested without a display.

#include "common/dpi_layout.h"

namespace mv {

// `window` moved by as little as needed to lie inside `area`; its size stays.
// A window wider or higher than the area is aligned with the area's left or
// top edge, so that its bar stays reachable.
PixelRect MovedInside(const PixelRect& window, const PixelRect& area);

}  // namespace mv
