#pragma once
// The main window's stored size, position, job-list column widths and group
// collapse states under the program key ("MainWidth", "MainHeight",
// "MainPosL", "MainPosT", "Column1".."Column3"; "Groups\<header>").

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/jobs/job_list_layout.h"
#include "common/registry.h"

namespace mv {

inline constexpr int kMainDesignWidth = 1024;
inline constexpr int kMainDesignHeight = 768;
inline constexpr int kMainMinimumWidth = 896;
inline constexpr int kMainMinimumHeight = 672;
// Screens lower than this get the minimum size when no usable height is stored.
inline constexpr int kSmallScreenHeight = 820;
inline constexpr int kStoredColumnCount = 3;

// The layout to restore; a missing member keeps what the window has (the
// designed size, the centred position, the designed column width).
struct StoredWindowLayout {
  std::optional<int> width;
  std::optional<int> height;
  std::optional<int> left;
  std::optional<int> top;
  std::array<std::optional<int>, kStoredColumnCount> columnWidths{};
};

// Reads the stored layout with the rules of earlier versions: a stored width
// of 800 becomes 1024, a stored height of 600 becomes 768, and when the height
// was 600 or is missing a screen lower than 820 pixels gets 896 x 672. Nothing
// is read (and no rule applies) when the program key does not exist.
StoredWindowLayout ReadWindowLayout(Registry& reg, int screenHeightPx);

// The window's outer rectangle in screen pixels.
struct WindowBounds {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// Writes first every group's collapsed state under its header in "Groups",
// then the window's size and position and the three column widths. Returns
// false when a write failed (the remaining values are still written).
bool WriteWindowLayout(Registry& reg, const WindowBounds& bounds, const std::array<int, kStoredColumnCount>& columns,
                       const std::vector<JobListGroupState>& groups);

}  // namespace mv
