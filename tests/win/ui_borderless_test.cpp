/*
 * Exercises a borderless form by sending it window messages directly and checking what it reports:
 * hit-test codes for edges, corners, background and child controls, the positions of anchored
 * children after a resize, and how the minimum size, window rectangle, layout, column widths and
 * font scale after a DPI change. SampleForm gives every test the same 400 by 300 design with a
 * bottom-right button, a plain label and a list anchored on all sides. Tests that hit-test call
 * Place first, because the fixture's helpers work in screen coordinates relative to kLeft and
 * kTop.
 */
#include <gtest/gtest.h>

#include "common/ui/borderless_form.h"
#include "common/ui/controls.h"
#include "common/ui/flat_button.h"
#include "common/ui/list_view.h"
#include "tests/support/ui_test_win.h"

namespace mv::test {
namespace {

// Design size in 96-DPI pixels; the expected numbers below are derived from it, for example 300 -
// 20 - 30 = 250 for the button's top.
constexpr PixelSize kDesign{400, 300};
constexpr PixelSize kMinimum{320, 240};
// Screen position given to the form by Place, so a form-relative point (x, y) becomes the screen
// point (kLeft + x, kTop + y).
constexpr int kLeft = 100;
constexpr int kTop = 80;

class SampleForm : public BorderlessForm {
 public:
  explicit SampleForm(Resizable resizable) : BorderlessForm(L"FormSample", kDesign, kMinimum, resizable) {}
  // Anchored bottom-right, the button keeps its 20-pixel gaps to the right and bottom edges: in a
  // 500 by 360 window its left is 500 - 20 - 100 = 380 and its top is 360 - 20 - 30 = 310.
  FlatButton button{*this, {.name = L"ButtonOk", .design = {280, 250, 100, 30}, .text = L"OK",
                            .anchors = Anchors::BottomRight},
                    FlatButtonKind::Flat};
  Label label{*this, {.name = L"LabelInfo", .design = {20, 20, 200, 20}, .text = L"Info"}};
  // Anchored on all sides, the list grows with the window: 100 pixels wider and 60 taller gives
  // 460 by 240.
  ListView list{*this, {.name = L"ListItems", .design = {20, 50, 360, 180}, .anchors = Anchors::All},
                ListChecks::None, ListSelection::Single};
};

class Borderless : public UiTest {
 protected:
  // WM_NCHITTEST carries screen coordinates, so the form-relative point is offset by the position
  // that Place set.
  static LRESULT HitTestAt(const SampleForm& form, int x, int y) {
    return SendMessageW(form.Handle(), WM_NCHITTEST, 0, MAKELPARAM(kLeft + x, kTop + y));
  }
  static void Place(SampleForm& form) {
    SetWindowPos(form.Handle(), nullptr, kLeft, kTop, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // Maps the child's two screen corners into the form's client coordinates, giving offsets from
  // the form's top-left.
  static RECT ChildRect(const SampleForm& form, HWND child) {
    RECT r{};
    GetWindowRect(child, &r);
    MapWindowPoints(HWND_DESKTOP, form.Handle(), reinterpret_cast<POINT*>(&r), 2);
    return r;
  }
};

TEST_F(Borderless, EdgesAndCornersResizeAndTheBackgroundMoves) {
  SampleForm form(Resizable::Yes);
  ASSERT_TRUE(form.Create(L"Sample"));
  Place(form);
  struct Case {
    int x;
    int y;
    LRESULT expected;
  };
  // (10, 1) shows that the top-left corner zone reaches along the top edge beyond the corner
  // pixel, and (500, 150) lies outside the 400-pixel width.
  const Case cases[] = {
      {200, 150, HTCAPTION}, {0, 150, HTLEFT},         {399, 150, HTRIGHT},      {200, 0, HTTOP},
      {200, 299, HTBOTTOM},  {0, 0, HTTOPLEFT},        {399, 0, HTTOPRIGHT},     {0, 299, HTBOTTOMLEFT},
      {399, 299, HTBOTTOMRIGHT}, {10, 1, HTTOPLEFT},   {500, 150, HTNOWHERE},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HitTestAt(form, c.x, c.y), c.expected) << c.x << "," << c.y;
  }
}

TEST_F(Borderless, AFixedSizeWindowOnlyMoves) {
  SampleForm form(Resizable::No);
  ASSERT_TRUE(form.Create(L"Sample"));
  Place(form);
  EXPECT_EQ(HitTestAt(form, 0, 0), HTCAPTION);
  EXPECT_EQ(HitTestAt(form, 399, 150), HTCAPTION);
}

TEST_F(Borderless, LabelsLetPressesThroughToTheBackgroundButButtonsKeepThem) {
  SampleForm form(Resizable::Yes);
  ASSERT_TRUE(form.Create(L"Sample"));
  Place(form);
  // The label answers HTTRANSPARENT, so the press passes to the form beneath and can drag it,
  // while the button keeps the press as HTCLIENT.
  EXPECT_EQ(SendMessageW(form.label.Handle(), WM_NCHITTEST, 0, MAKELPARAM(kLeft + 30, kTop + 25)), HTTRANSPARENT);
  EXPECT_EQ(SendMessageW(form.button.Handle(), WM_NCHITTEST, 0, MAKELPARAM(kLeft + 300, kTop + 260)), HTCLIENT);
}

TEST_F(Borderless, ControlsFollowTheirAnchorsWhenTheWindowGrows) {
  SampleForm form(Resizable::Yes);
  ASSERT_TRUE(form.Create(L"Sample"));
  ASSERT_EQ(form.Dpi(), 96);  // the test program is not DPI-aware
  SetWindowPos(form.Handle(), nullptr, 0, 0, 500, 360, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  const RECT button = ChildRect(form, form.button.Handle());
  EXPECT_EQ(button.left, 380);
  EXPECT_EQ(button.top, 310);
  EXPECT_EQ(button.right - button.left, 100);
  const RECT list = ChildRect(form, form.list.Handle());
  EXPECT_EQ(list.right - list.left, 460);
  EXPECT_EQ(list.bottom - list.top, 240);
  const RECT label = ChildRect(form, form.label.Handle());
  EXPECT_EQ(label.left, 20);
  EXPECT_EQ(label.right - label.left, 200);
}

TEST_F(Borderless, TheMinimumSizeFollowsTheDpi) {
  SampleForm form(Resizable::Yes);
  ASSERT_TRUE(form.Create(L"Sample"));
  MINMAXINFO info{};
  SendMessageW(form.Handle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  // At 96 DPI the minimum track size equals kMinimum; after the change to 144 DPI it is 1.5 times
  // that, 480 by 360.
  EXPECT_EQ(info.ptMinTrackSize.x, 320);
  EXPECT_EQ(info.ptMinTrackSize.y, 240);

  RECT suggested{kLeft, kTop, kLeft + 600, kTop + 450};
  // WM_DPICHANGED carries the new DPI in both words of wParam and a pointer to the suggested
  // window rectangle in lParam.
  SendMessageW(form.Handle(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
  SendMessageW(form.Handle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(info.ptMinTrackSize.x, 480);
  EXPECT_EQ(info.ptMinTrackSize.y, 360);
}

TEST_F(Borderless, ADpiChangeTakesTheSuggestedRectangleAndScalesTheLayout) {
  SampleForm form(Resizable::Yes);
  ASSERT_TRUE(form.Create(L"Sample"));
  form.list.AddColumn(L"Name", 120);
  LOGFONTW before{};
  GetObjectW(form.Font(), sizeof(before), &before);

  RECT suggested{kLeft, kTop, kLeft + 600, kTop + 450};
  SendMessageW(form.Handle(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));

  EXPECT_EQ(form.Dpi(), 144);
  RECT window{};
  GetWindowRect(form.Handle(), &window);
  EXPECT_EQ(window.left, kLeft);
  EXPECT_EQ(window.right - window.left, 600);
  EXPECT_EQ(window.bottom - window.top, 450);
  const RECT button = ChildRect(form, form.button.Handle());
  EXPECT_EQ(button.left, 420);  // 600 - 30 (gap 20 x 1.5) - 150
  EXPECT_EQ(button.top, 375);   // 450 - 30 - 45
  EXPECT_EQ(button.right - button.left, 150);
  // The column added at 120 pixels becomes 120 x 1.5 = 180.
  EXPECT_EQ(form.list.ColumnWidth(0), 180);
  LOGFONTW after{};
  GetObjectW(form.Font(), sizeof(after), &after);
  // The form builds a new font scaled by 3/2 and hands that same handle to its children, which the
  // label check below confirms.
  EXPECT_EQ(after.lfHeight, before.lfHeight * 3 / 2);
  EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(form.label.Handle(), WM_GETFONT, 0, 0)), form.Font());
}

}  // namespace
}  // namespace mv::test
