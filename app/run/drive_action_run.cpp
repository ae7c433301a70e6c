/*
 * Parses each drive action's File text and hands the result to DriveActions, returning early when
 * the text names nothing usable.
 */
#include "app/run/drive_action_run.h"

#include "app/fs/drive_action_text.h"

namespace mv {

void RunConnectDriveAction(const JobAction& action, DriveActions& drives, PasswordProtection& protection) {
  const auto target = ParseMappingFileText(action.file);
  // Text that does not parse as a mapping ends the action with nothing connected.
  if (!target) return;
  drives.ConnectDrive(target->Drive, target->RemotePath, action.params, ReadStoredPassword(action.from, protection),
                      ErrorDisplay::Silent, ConnectMode::Interactive);
}

void RunDisconnectDriveAction(const JobAction& action, DriveActions& drives) {
  const std::wstring name = DriveNameOfFileText(action.file);
  if (name.empty()) return;
  drives.DisconnectDrive(name, ErrorDisplay::Silent, DisconnectForce::Force, ProfileUpdate::Keep);
}

void RunSafeRemovalAction(const JobAction& action, DriveActions& drives) {
  if (action.file.empty()) return;
  // Only EjectResult::Failed stops here; every other result goes on to remove the device
  // definition.
  if (drives.EjectDrive(action.file.front()) == EjectResult::Failed) return;
  drives.RemoveDriveDefinition(action.file);
}

}  // namespace mv
