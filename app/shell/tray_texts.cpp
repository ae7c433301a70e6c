/*
 * Builds the tray icon's run hint from a job name and the total progress rounded to whole percent.
 */
#include "app/shell/tray_texts.h"

#include <cmath>

namespace mv {

std::wstring TrayRunHint(const std::wstring& job, int position, int maximum) {
  // Example: position 21 of maximum 50 gives 42.0, rounded to 42.
  const double percent = maximum > 0 ? static_cast<double>(position) / maximum * 100.0 : 0.0;
  return job + L" (" + std::to_wstring(std::lround(percent)) + L"%)";
}

}  // namespace mv
