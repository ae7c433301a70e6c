/*
 * Checks FrameZoneAt, which places a point in a window of given width and height as background to
 * move by, one of four edges or four corners to resize by, or outside. With kGrips of 4 and 16 the
 * cases show edges 4 pixels thick and corners reaching 16 pixels along each edge.
 */
#include <gtest/gtest.h>

#include "common/frame_zone.h"

namespace mv::test {
namespace {

constexpr FrameGrips kGrips{4, 16};
constexpr int kWidth = 400;
constexpr int kHeight = 300;

// The last point inside is the size minus one: x=399 is the right edge, x=400 is outside. Worked
// example: at y=2, x=384 lies within 16 of the right side (400-16) and is TopRight, while x=383 is
// plain Top.
TEST(FrameZones, EdgesCornersAndBackground) {
  struct Case {
    int x;
    int y;
    FrameZone expected;
  };
  const Case cases[] = {
      {200, 150, FrameZone::Move},       {4, 4, FrameZone::Move},           {395, 295, FrameZone::Move},
      {0, 150, FrameZone::Left},         {3, 150, FrameZone::Left},         {399, 150, FrameZone::Right},
      {396, 150, FrameZone::Right},      {200, 0, FrameZone::Top},          {200, 3, FrameZone::Top},
      {200, 299, FrameZone::Bottom},     {200, 296, FrameZone::Bottom},     {0, 0, FrameZone::TopLeft},
      {399, 0, FrameZone::TopRight},     {0, 299, FrameZone::BottomLeft},   {399, 299, FrameZone::BottomRight},
      // Corners reach along the edges further than the edges are thick.
      {15, 0, FrameZone::TopLeft},       {16, 0, FrameZone::Top},           {0, 15, FrameZone::TopLeft},
      {0, 16, FrameZone::Left},          {384, 2, FrameZone::TopRight},     {383, 2, FrameZone::Top},
      {397, 284, FrameZone::BottomRight}, {397, 283, FrameZone::Right},     {2, 290, FrameZone::BottomLeft},
      // Near a corner but off both edges is still background.
      {10, 10, FrameZone::Move},
      {-1, 150, FrameZone::Outside},     {400, 150, FrameZone::Outside},    {200, 300, FrameZone::Outside},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FrameZoneAt(c.x, c.y, kWidth, kHeight, kGrips, Resizable::Yes), c.expected) << c.x << "," << c.y;
  }
}

// Resizable::No turns every edge and corner point into Move, but a point off the window still
// reads Outside.
TEST(FrameZones, AFixedSizeWindowOnlyMoves) {
  for (const auto& [x, y] : {std::pair{0, 0}, {0, 150}, {399, 299}, {200, 150}}) {
    EXPECT_EQ(FrameZoneAt(x, y, kWidth, kHeight, kGrips, Resizable::No), FrameZone::Move) << x << "," << y;
  }
  EXPECT_EQ(FrameZoneAt(400, 0, kWidth, kHeight, kGrips, Resizable::No), FrameZone::Outside);
}

}  // namespace
}  // namespace mv::test
