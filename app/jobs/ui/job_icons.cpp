/*
 * Loads icons from the program's own resources at a given pixel size; OutcomeIcons keeps one icon
 * per RunOutcome.
 */
#include "app/jobs/ui/job_icons.h"

#include "res/icon_ids.h"

namespace mv {

UniqueIcon LoadProgramIcon(int resourceId, int sizePx) {
  return UniqueIcon(static_cast<HICON>(
      LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resourceId), IMAGE_ICON, sizePx, sizePx, LR_DEFAULTCOLOR)));
}

void OutcomeIcons::Load(int sizePx) {
  // The order has to follow RunOutcome, because Of indexes this array by that value.
  const int ids[] = {MV_ICON_RESULT_SUCCESS, MV_ICON_RESULT_WARNINGS, MV_ICON_RESULT_CANCELLED};
  for (int i = 0; i < 3; ++i) icons[i] = LoadProgramIcon(ids[i], sizePx);
}

}  // namespace mv
