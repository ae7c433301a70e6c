#pragma once
// The three drive actions of a job's action list, as the run carries them
// out. None of them fails the run: results are ignored and errors swallowed.

#include "app/fs/drive_actions.h"
#include "app/fs/stored_password.h"
#include "app/jobs/job_definition.h"

namespace mv {

// Maps the drive of "File" ("Z: (\\server\share)") to its remote path with
// the user "Params" and the password stored in "From" (in either stored
// form, opened through `protection`). Errors are not shown; the system may
// ask the user for credentials. An empty "File" does nothing.
void RunConnectDriveAction(const JobAction& action, DriveActions& drives, PasswordProtection& protection);

// Removes the mapping of the drive named by the first character of "File",
// even when files are open on it, without changing the user profile.
void RunDisconnectDriveAction(const JobAction& action, DriveActions& drives);

// Ejects the drive named by the first character of "File", then removes the
// definition of the device name "File". A failed eject ends the action before
// the definition is removed; a drive that is not removable or stays busy does not.
void RunSafeRemovalAction(const JobAction& action, DriveActions& drives);

}  // namespace mv
