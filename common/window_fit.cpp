#include "common/window_fit.h"

#include <algorithm>

namespace mv {

namespace {

// The start of a span of `length` moved by as little as needed into the span
// from `areaStart` of `areaLength`; the area's start when it is too long.
int MovedInto(int start, int length, int areaStart, int areaLength) {
  return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

}  // namespace

PixelRect MovedInside(const PixelRect& window, const PixelRect& area) {
  return {MovedInto(window.left, window.width, area.left, area.width),
          MovedInto(window.top, window.height, area.top, area.height), window.width, window.height};
}

}  // namespace mv
