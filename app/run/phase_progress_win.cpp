/*
 * Feeds the total and item bars only while the main window is visible, and builds the
 * remaining-files text.
 */
#include "app/run/phase_progress_win.h"

#include <algorithm>
#include <climits>

namespace mv {

namespace {

// Counts above INT_MAX are clamped so that the int conversion cannot wrap.
int BarValue(std::size_t value) { return static_cast<int>(std::min<std::size_t>(value, INT_MAX)); }

}  // namespace

void ShowTotalProgress(RunContext& run, std::size_t position, std::size_t maximum) {
  if (run.view.IsMainWindowVisible()) run.view.SetTotalProgress(BarValue(position), BarValue(maximum));
}

void ShowItemProgress(RunContext& run, std::size_t position, std::size_t maximum) {
  if (run.view.IsMainWindowVisible()) run.view.SetItemProgress(BarValue(position), BarValue(maximum));
}

std::wstring RemainingFilesText(RunContext& run, double count) {
  return run.countFormat.Grouped(count, 0) + L" " + run.strings.Str(Msg::FilesRemaining);
}

}  // namespace mv
