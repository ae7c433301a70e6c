#include "app/report/report_view.h"
#include "common/reg_values.h"

namespace mv {
namespace {

constexpr wchar_t kWidthValue[] = L"ReportWidth";
constexpr wchar_t kHeightValue[] = L"ReportHeight";
constexpr wchar_t kLeftValue[] = L"ReportPosL";
constexpr wchar_t kTopValue[] = L"ReportPosT";

}  // namespace

ViewerPlacement LoadViewerPlacement(Registry& reg) {
  ViewerPlacement placement;
  placement.keyExists = reg.KeyExists(kProgramKey);
  if (!placement.keyExists) return placement;
  const RegValues values(reg, kProgramKey);
  placement.width = values.Int(kWidthValue);
  placement.height = values.Int(kHeightValue);
  const std::optional<std::int32_t> left = values.Int(kLeftValue);
  const std::optional<std::int32_t> top = values.Int(kTopValue);
  // A position needs both edges; with one missing the window keeps its default place.
  if (left && top) {
    placement.left = left;
    placement.top = top;
  }
  return placement;
}

void SaveViewerPlacement(Registry& reg, int width, int height, int left, int top) {
  // Positions may be negative (a monitor left of or above the main one).
  const RegValues values(reg, kProgramKey);
  values.SetInt(kWidthValue, width);
  values.SetInt(kHeightValue, height);
  values.SetInt(kLeftValue, left);
  values.SetInt(kTopValue, top);
}

}  // namespace mv
