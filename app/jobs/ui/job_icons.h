#pragma once
// The program's drawn icons as the job list shows them.

#include <windows.h>

#include "app/jobs/job_list_model.h"
#include "common/ui/gdi.h"

namespace mv {

// An icon of the program's resources at a size; null when it is missing.
UniqueIcon LoadProgramIcon(int resourceId, int sizePx);

// The three outcome icons of a last run, indexed by RunOutcome.
struct OutcomeIcons {
  void Load(int sizePx);
  HICON Of(RunOutcome outcome) const { return icons[static_cast<int>(outcome)].Get(); }
  UniqueIcon icons[3];
};

}  // namespace mv
