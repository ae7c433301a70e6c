/*
 * Converts 96-DPI design pixels to a monitor's DPI with integer rounding and places anchored
 * controls one axis at a time. PlaceAnchored calls PlaceOnAxis once for x and once for y; each
 * call scales the start, the length and the gap to the parent's far edge separately and picks a
 * result by the anchors.
 */
#include "common/dpi_layout.h"

#include <algorithm>

namespace mv {

int ScaleForDpi(int designPx, int dpi) {
  if (dpi <= 0) dpi = kDesignDpi;
  // Multiplying in 64 bits keeps large lengths times dpi from overflowing int.
  const long long scaled = static_cast<long long>(designPx) * dpi;
  const long long half = kDesignDpi / 2;
  // Halves round away from zero: at 144 DPI, 3 px gives 432, (432+48)/96 = 5, and -3 px gives -5.
  return static_cast<int>(scaled >= 0 ? (scaled + half) / kDesignDpi : -((-scaled + half) / kDesignDpi));
}

PixelRect ScaleForDpi(const PixelRect& design, int dpi) {
  return {ScaleForDpi(design.left, dpi), ScaleForDpi(design.top, dpi), ScaleForDpi(design.width, dpi),
          ScaleForDpi(design.height, dpi)};
}

PixelSize ScaleForDpi(const PixelSize& design, int dpi) {
  return {ScaleForDpi(design.width, dpi), ScaleForDpi(design.height, dpi)};
}

int FontHeightForDpi(int points, int dpi) {
  if (dpi <= 0) dpi = kDesignDpi;
  // A point is 1/72 inch and +36 rounds to the nearest pixel: 9 pt at 96 DPI gives (864+36)/72 =
  // 12, so -12.
  return -((points * dpi + 36) / 72);
}

namespace {

struct Span {
  int start;
  int length;
};

// One axis of PlaceAnchored: `nearAnchor` keeps the start edge, `farAnchor`
// the end edge's distance to the parent's end.
Span PlaceOnAxis(int start, int length, int designParent, int actualParent, int dpi, bool nearAnchor,
                 bool farAnchor) {
  const int scaledStart = ScaleForDpi(start, dpi);
  const int scaledLength = ScaleForDpi(length, dpi);
  // The design distance from the control's end edge to the parent's end edge, scaled like the
  // rest.
  const int farGap = ScaleForDpi(designParent - start - length, dpi);
  // Both anchors stretch: in a 400-wide design parent, start 10 and length 380 leave a gap of 10,
  // so at 96 DPI in a 500-wide parent the length becomes 500-10-10 = 480.
  if (farAnchor && nearAnchor) return {scaledStart, std::max(0, actualParent - farGap - scaledStart)};
  // Only the far anchor keeps the scaled size and moves the control so that its far gap stays the
  // same.
  if (farAnchor) return {actualParent - farGap - scaledLength, scaledLength};
  // The near anchor alone, or no anchor on this axis, keeps the designed place, scaled.
  return {scaledStart, scaledLength};
}

}  // namespace

PixelRect PlaceAnchored(const PixelRect& design, const PixelSize& designClient, const PixelSize& actualClient, int dpi,
                        Anchors anchors) {
  const Span x = PlaceOnAxis(design.left, design.width, designClient.width, actualClient.width, dpi,
                             HasAnchor(anchors, Anchors::Left), HasAnchor(anchors, Anchors::Right));
  const Span y = PlaceOnAxis(design.top, design.height, designClient.height, actualClient.height, dpi,
                             HasAnchor(anchors, Anchors::Top), HasAnchor(anchors, Anchors::Bottom));
  return {x.start, y.start, x.length, y.length};
}

}  // namespace mv
