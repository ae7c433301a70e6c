/*
 * Checks the DPI helpers and anchored placement. Design lengths, rectangles, sizes and font
 * heights are scaled from the 96 DPI design. Anchored placement puts a control in a grown or
 * shrunk window: it scales the design rectangle and the gaps to the far edges, then keeps
 * whichever edges the anchor set names.
 */
#include <gtest/gtest.h>

#include "common/dpi_layout.h"

namespace mv::test {
namespace {

// The result is design length × dpi / 96, rounded half away from zero. For example 7 × 120 / 96 =
// 8.75 gives 9, 1 × 144 / 96 = 1.5 gives 2, and -1 gives -2. A dpi of 0 counts as 96, and 1024 ×
// 168 / 96 = 1792.
TEST(DpiScale, LengthsScaleWithTheDpiAndRoundToTheNearestPixel) {
  struct Case {
    int designPx;
    int dpi;
    int expected;
  };
  const Case cases[] = {
      {100, 96, 100}, {100, 120, 125}, {100, 144, 150}, {100, 192, 200}, {7, 120, 9},  // 8.75
      {5, 120, 6},                                                                     // 6.25
      {2, 144, 3},                                                                     // 3.0
      {1, 144, 2},                                                                     // 1.5 rounds up
      {-1, 144, -2},                                                                   // and away from zero
      {-7, 120, -9},  {0, 192, 0},    {100, 0, 100},                                   // no dpi: 96
      {1024, 168, 1792},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScaleForDpi(c.designPx, c.dpi), c.expected) << c.designPx << " at " << c.dpi;
  }
}

TEST(DpiScale, RectanglesAndSizesScaleEveryField) {
  // Each field is scaled on its own with the same rounding. For example the height 41 × 1.5 = 61.5
  // becomes 62.
  EXPECT_EQ(ScaleForDpi(PixelRect{10, 20, 30, 41}, 144), (PixelRect{15, 30, 45, 62}));
  EXPECT_EQ(ScaleForDpi(PixelSize{1024, 768}, 192), (PixelSize{2048, 1536}));
  EXPECT_EQ(ScaleForDpi(PixelSize{896, 672}, 120), (PixelSize{1120, 840}));
}

// The height is the point size × dpi / 72, rounded and made negative. For example 9 × 96 / 72 = 12
// gives -12, and 8 × 120 / 72 = 13.33 gives -13.
TEST(DpiScale, FontHeightsAreNegativeCharacterHeights) {
  EXPECT_EQ(FontHeightForDpi(9, 96), -12);
  EXPECT_EQ(FontHeightForDpi(9, 144), -18);
  EXPECT_EQ(FontHeightForDpi(8, 120), -13);  // 13.33
  EXPECT_EQ(FontHeightForDpi(10, 0), -13);   // 13.33 at 96
}

TEST(AnchoredPlacement, EachAnchorSetKeepsItsEdges) {
  // A 100 x 50 control at (20, 30) in a 400 x 300 design; the window grew to
  // 500 x 360 at 96 DPI.
  const PixelRect design{20, 30, 100, 50};
  const PixelSize designClient{400, 300};
  const PixelSize grown{500, 360};
  struct Case {
    Anchors anchors;
    PixelRect expected;
  };
  // The window grew by 100 in width and 60 in height. A right anchor without a left one moves x by
  // 100, and left and right together widen the control by 100. A bottom anchor without a top one
  // moves y by 60, and All also grows the height by 60.
  const Case cases[] = {
      {Anchors::TopLeft, {20, 30, 100, 50}},
      {Anchors::TopRight, {120, 30, 100, 50}},
      {Anchors::TopLeftRight, {20, 30, 200, 50}},
      {Anchors::All, {20, 30, 200, 110}},
      {Anchors::BottomLeft, {20, 90, 100, 50}},
      {Anchors::BottomRight, {120, 90, 100, 50}},
      {Anchors::BottomLeftRight, {20, 90, 200, 50}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlaceAnchored(design, designClient, grown, 96, c.anchors), c.expected)
        << static_cast<unsigned>(c.anchors);
  }
}

TEST(AnchoredPlacement, DistancesToTheFarEdgeScaleWithTheDpi) {
  // At 144 DPI the designed 400 x 300 is 600 x 450; the far gaps (280 and 220
  // design pixels) become 420 and 330.
  const PixelRect design{20, 30, 100, 50};
  const PixelSize actual{700, 500};
  // With All, left and top scale to 30 and 45, so the width is 700 − 30 − 420 = 250 and the height
  // is 500 − 45 − 330 = 125. With BottomRight the size scales to 150 × 75 and is laid against the
  // scaled gaps, so x = 700 − 420 − 150 = 130 and y = 500 − 330 − 75 = 95.
  EXPECT_EQ(PlaceAnchored(design, {400, 300}, actual, 144, Anchors::All), (PixelRect{30, 45, 250, 125}));
  EXPECT_EQ(PlaceAnchored(design, {400, 300}, actual, 144, Anchors::BottomRight), (PixelRect{130, 95, 150, 75}));
}

TEST(AnchoredPlacement, AStretchedControlNeverGetsANegativeSize) {
  // In a 100 × 60 window the width would be 100 − 20 − 280 = −200 and the height 60 − 30 − 220 =
  // −190, and both are clamped to 0.
  const PixelRect placed = PlaceAnchored({20, 30, 100, 50}, {400, 300}, {100, 60}, 96, Anchors::All);
  EXPECT_EQ(placed.width, 0);
  EXPECT_EQ(placed.height, 0);
}

}  // namespace
}  // namespace mv::test
