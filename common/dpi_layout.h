#pragma once
// Scaling of a layout designed at 96 DPI to the DPI of a monitor, and placing
// a control whose edges are anchored to its parent's edges. Portable, so the
// arithmetic is tested without a display.

namespace mv {

inline constexpr int kDesignDpi = 96;

// A rectangle as left, top, width and height in pixels.
struct PixelRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const PixelRect&) const = default;
};

struct PixelSize {
  int width = 0;
  int height = 0;
  bool operator==(const PixelSize&) const = default;
};

// A design-time length in pixels at `dpi`, rounded to the nearest pixel
// (halves away from zero). A dpi of 0 counts as 96.
int ScaleForDpi(int designPx, int dpi);
PixelRect ScaleForDpi(const PixelRect& design, int dpi);
PixelSize ScaleForDpi(const PixelSize& design, int dpi);

// The LOGFONT height (negative: character height) of a font of `points` at `dpi`.
int FontHeightForDpi(int points, int dpi);

// Which edges of the parent a control keeps its distance to. Left and Top
// alone keep the control where it was designed; Left and Right stretch it
// with the parent; Right alone moves it with the parent's right edge.
enum class Anchors : unsigned {
  Left = 1,
  Top = 2,
  Right = 4,
  Bottom = 8,
  TopLeft = Left | Top,
  TopRight = Top | Right,
  TopLeftRight = Left | Top | Right,
  All = Left | Top | Right | Bottom,
  BottomLeft = Left | Bottom,
  BottomRight = Right | Bottom,
  BottomLeftRight = Left | Right | Bottom,
};

constexpr bool HasAnchor(Anchors set, Anchors one) {
  return (static_cast<unsigned>(set) & static_cast<unsigned>(one)) != 0;
}

// Where a control designed at `design` inside a parent whose client area was
// designed as `designClient` (both at 96 DPI) goes in a parent client area of
// `actualClient` pixels at `dpi`. Sizes never become negative.
PixelRect PlaceAnchored(const PixelRect& design, const PixelSize& designClient, const PixelSize& actualClient, int dpi,
                        Anchors anchors);

}  // namespace mv
