#pragma once
// Which part of a borderless window's frame a point is on: one of the eight
// resize zones along the edges and corners, or the background that moves the
// window. Portable, so the zones are tested without a display.

namespace mv {

// The resize zones carry the offsets that the system's size command adds to
// its command code (left 1 ... bottom-right 8).
enum class FrameZone {
  Outside = -1,
  Move = 0,
  Left = 1,
  Right = 2,
  Top = 3,
  TopLeft = 4,
  TopRight = 5,
  Bottom = 6,
  BottomLeft = 7,
  BottomRight = 8,
};

// How wide the resize zones are: `edgePx` from each edge inwards; a corner
// zone reaches `cornerPx` along both edges that meet there, so that corners
// are easy to hit.
struct FrameGrips {
  int edgePx = 0;
  int cornerPx = 0;
};

// The zone of point (x, y) in window coordinates of a window `width` by
// `height` pixels; Outside when the point is not on the window. A window that
// cannot be resized has no resize zones: every point on it moves it.
enum class Resizable { No, Yes };
FrameZone FrameZoneAt(int x, int y, int width, int height, const FrameGrips& grips, Resizable resizable);

}  // namespace mv
