/*
 * Checks MovedInside, which shifts a window rectangle, given as left, top, width and height, so
 * that it lies within a work area while keeping its size.
 */
#include <gtest/gtest.h>

#include "common/window_fit.h"

namespace mv::test {
namespace {

TEST(WindowFit, AWindowMovesByAsLittleAsNeededToLieInsideTheArea) {
  // A work area of 1280 x 984 below a 40-pixel bar at the top of the screen.
  const PixelRect area{0, 40, 1280, 984};
  struct Case {
    const char* what;
    PixelRect window;
    PixelRect expected;
  };
  // Each axis is corrected on its own. For example, 900 + 1024 passes 1280, so the window moves
  // left to 1280 - 1024 = 256. A window larger than the area is aligned to the area's left or top
  // edge.
  const Case cases[] = {
      {"inside stays", {100, 100, 1024, 768}, {100, 100, 1024, 768}},
      {"touching every edge stays", {0, 40, 1280, 984}, {0, 40, 1280, 984}},
      {"off the left edge", {-300, 100, 1024, 768}, {0, 100, 1024, 768}},
      {"off the right edge", {900, 100, 1024, 768}, {256, 100, 1024, 768}},
      {"above the area", {100, 0, 1024, 768}, {100, 40, 1024, 768}},
      {"below the area", {100, 600, 1024, 768}, {100, 256, 1024, 768}},
      {"off a corner", {2000, 2000, 1024, 768}, {256, 256, 1024, 768}},
      {"wider than the area", {-50, 100, 1400, 768}, {0, 100, 1400, 768}},
      {"higher than the area, off the bottom", {100, 500, 1024, 1100}, {100, 40, 1024, 1100}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MovedInside(c.window, area), c.expected) << c.what;
  }
}

TEST(WindowFit, AnAreaOfASecondMonitorLeftOfThePrimaryOneHasNegativeCoordinates) {
  const PixelRect area{-1920, 0, 1920, 1040};
  // In the second case the right edge, -500 + 1024 = 524, passes 0, so left becomes -1024. The
  // bottom, 300 + 768 = 1068, passes 1040, so top becomes 272.
  EXPECT_EQ(MovedInside({-2000, -10, 1024, 768}, area), (PixelRect{-1920, 0, 1024, 768}));
  EXPECT_EQ(MovedInside({-500, 300, 1024, 768}, area), (PixelRect{-1024, 272, 1024, 768}));
}

}  // namespace
}  // namespace mv::test
