/*
 * Reads and writes the main window's layout values under the program key through RegValues.
 * ReadWindowLayout maps sizes stored by earlier versions to the current ones and leaves unset
 * whatever is missing; WriteWindowLayout writes the group states first, then the bounds and the
 * column widths.
 */
#include "app/shell/window_settings.h"

#include "common/reg_values.h"

namespace mv {

namespace {

constexpr wchar_t kWidthValue[] = L"MainWidth";
constexpr wchar_t kHeightValue[] = L"MainHeight";
constexpr wchar_t kLeftValue[] = L"MainPosL";
constexpr wchar_t kTopValue[] = L"MainPosT";
constexpr int kOldWidth = 800;
constexpr int kOldHeight = 600;

// Column index 0 is stored as "Column1".
std::wstring ColumnValue(int column) { return L"Column" + std::to_wstring(column + 1); }
std::wstring GroupsKeyPath() { return std::wstring(kProgramKey) + L"\\Groups"; }

}  // namespace

StoredWindowLayout ReadWindowLayout(Registry& reg, int screenHeightPx) {
  StoredWindowLayout layout;
  if (!reg.KeyExists(kProgramKey)) return layout;
  const RegValues values(reg, kProgramKey);
  if (const std::optional<std::int32_t> width = values.Int(kWidthValue)) {
    layout.width = *width == kOldWidth ? kMainDesignWidth : *width;
  }
  const std::optional<std::int32_t> height = values.Int(kHeightValue);
  const bool heightUnusable = !height || *height == kOldHeight;
  if (height) layout.height = *height == kOldHeight ? kMainDesignHeight : *height;
  // The small-screen rule replaces a stored width too: height 600 with width 1200 on a 768-pixel
  // screen gives 896 x 672.
  if (heightUnusable && screenHeightPx < kSmallScreenHeight) {
    layout.width = kMainMinimumWidth;
    layout.height = kMainMinimumHeight;
  }
  if (const std::optional<std::int32_t> left = values.Int(kLeftValue)) {
    layout.left = *left;
    // Top is read only when left exists, and may still be absent then.
    layout.top = values.Int(kTopValue);
  }
  for (int column = 0; column < kStoredColumnCount; ++column) {
    layout.columnWidths[column] = values.Int(ColumnValue(column));
  }
  return layout;
}

bool WriteWindowLayout(Registry& reg, const WindowBounds& bounds, const std::array<int, kStoredColumnCount>& columns,
                       const std::vector<JobListGroupState>& groups) {
  bool ok = true;
  const RegValues groupValues(reg, GroupsKeyPath());
  // ok stays on the right of &&, so each write runs even after an earlier one has failed.
  for (const JobListGroupState& group : groups) ok = groupValues.SetBool(group.header, group.collapsed) && ok;
  // Positions may be negative (a monitor left of or above the main one).
  const RegValues values(reg, kProgramKey);
  ok = values.SetInt(kWidthValue, bounds.width) && ok;
  ok = values.SetInt(kHeightValue, bounds.height) && ok;
  ok = values.SetInt(kLeftValue, bounds.left) && ok;
  ok = values.SetInt(kTopValue, bounds.top) && ok;
  for (int column = 0; column < kStoredColumnCount; ++column) {
    ok = values.SetInt(ColumnValue(column), columns[column]) && ok;
  }
  return ok;
}

}  // namespace mv
