/*
 * Deletes a job's state file in the application-data folder and ignores whether the deletion
 * succeeded.
 */
#include "app/jobs/job_store_hooks_win.h"

#include <windows.h>

#include "app/jobs/state_file_path.h"

namespace mv {

void AppJobStoreHooks::DeleteStateFileIfExists(const JobName& job) {
  DeleteFileW(StateFilePath(appDataDir_, job).c_str());
}

}  // namespace mv
