#include "common/frame_zone.h"

namespace mv {

namespace {

// -1 near the start edge, 1 near the end edge, 0 elsewhere, for one axis.
int Side(int pos, int length, int reachPx) {
  if (pos < reachPx) return -1;
  if (pos >= length - reachPx) return 1;
  return 0;
}

}  // namespace

FrameZone FrameZoneAt(int x, int y, int width, int height, const FrameGrips& grips, Resizable resizable) {
  if (x < 0 || y < 0 || x >= width || y >= height) return FrameZone::Outside;
  if (resizable == Resizable::No) return FrameZone::Move;
  const int edgeX = Side(x, width, grips.edgePx);
  const int edgeY = Side(y, height, grips.edgePx);
  if (edgeX == 0 && edgeY == 0) return FrameZone::Move;
  // On an edge: near enough to a crossing edge makes it a corner.
  const int horizontal = edgeX != 0 ? edgeX : Side(x, width, grips.cornerPx);
  const int vertical = edgeY != 0 ? edgeY : Side(y, height, grips.cornerPx);
  static constexpr FrameZone kZones[3][3] = {
      {FrameZone::TopLeft, FrameZone::Top, FrameZone::TopRight},
      {FrameZone::Left, FrameZone::Move, FrameZone::Right},
      {FrameZone::BottomLeft, FrameZone::Bottom, FrameZone::BottomRight},
  };
  return kZones[vertical + 1][horizontal + 1];
}

}  // namespace mv
