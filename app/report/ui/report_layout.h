#pragma once
// Where the report viewer's parts lie, in design pixels (96 DPI) of its
// window: the bar at the top, the tab strip below it, and the page area in
// which the controls of the shown page lie.

#include "common/dpi_layout.h"

namespace mv::report_layout {

// The window's design size is its minimum size too.
inline constexpr PixelSize kWindow{800, 600};
inline constexpr int kBarHeight = 40;
inline constexpr int kMargin = 16;
inline constexpr PixelRect kTabs{kMargin, kBarHeight + 10, kWindow.width - 2 * kMargin, 28};
// The first line of a page's contents.
inline constexpr int kPageTop = kTabs.top + kTabs.height + 12;
inline constexpr int kPageBottom = kWindow.height - kMargin;
inline constexpr int kPageWidth = kWindow.width - 2 * kMargin;

}  // namespace mv::report_layout
