/*
 * Runs the connect, disconnect and safe-removal drive actions of a job against a double that
 * records each drive call. For the connect action, the drive letter and remote path come from the
 * action's file text, the user from its params, and the password from its from field. The password
 * is decoded through a password protection and may be in the current sealed form or the old
 * scrambled form. The tests pin which flags each call passes. They also check that an empty file
 * text does nothing and that a drive definition is removed after any eject result except Failed.
 */
#include "app/run/drive_action_run.h"

#include <gtest/gtest.h>

#include "app/fs/coder.h"
#include "tests/support/recording_drive_actions.h"
#include "tests/support/sealing_password_protection.h"

namespace mv::test {
namespace {

// Only connecting runs before the job; the other drive kinds run after it, which matches where the
// editor places them.
JobAction DriveAction(ActionKind kind, std::wstring file, std::wstring params = L"", std::wstring from = L"") {
  JobAction action;
  action.time = kind == ActionKind::ConnectDrive ? ActionTime::Before : ActionTime::After;
  action.kind = kind;
  action.file = std::move(file);
  action.params = std::move(params);
  action.from = std::move(from);
  return action;
}

TEST(RunConnectDriveAction, MapsTheStoredDrivePathUserAndPasswordInEitherStoredForm) {
  SealingPasswordProtection protection;
  const std::wstring password = L"Gel\u00E4nde 7";
  // A password saved by the editor today, and one saved in the old scrambled
  // form ("Gelände 7" in code page 1252).
  for (const std::wstring& from : {StorePassword(password, protection), EncodeStoredPassword("Gel\xE4nde 7")}) {
    SCOPED_TRACE(from);
    RecordingDriveActions drives;
    drives.networkResult = 1222;  // a failure the run ignores
    // The one trailing backslash of the remote path is dropped, and the drive is the text before "
    // (". The connect call must still be made even though the network result the double returns is
    // a failure.
    RunConnectDriveAction(DriveAction(ActionKind::ConnectDrive, L"Z: (\\\\nas\\daten\\)", L"backup", from), drives,
                          protection);
    ASSERT_EQ(drives.connects.size(), 1u);
    const auto& call = drives.connects[0];
    EXPECT_EQ(call.drive, L"Z:");
    EXPECT_EQ(call.remotePath, L"\\\\nas\\daten");
    EXPECT_EQ(call.user, L"backup");
    EXPECT_EQ(call.password, password);
    EXPECT_EQ(call.display, ErrorDisplay::Silent);
    EXPECT_EQ(call.mode, ConnectMode::Interactive);
  }
}

// An action with no params and no stored password still connects, with an empty user and an empty
// password.
TEST(RunConnectDriveAction, AnOldEntryWithoutPasswordConnectsWithAnEmptyOne) {
  RecordingDriveActions drives;
  SealingPasswordProtection protection;
  RunConnectDriveAction(DriveAction(ActionKind::ConnectDrive, L"Y: (\\\\srv\\s)"), drives, protection);
  ASSERT_EQ(drives.connects.size(), 1u);
  EXPECT_EQ(drives.connects[0].password, L"");
  EXPECT_EQ(drives.connects[0].user, L"");
}

// With an empty file text there is no drive name, so none of the three actions reaches the drives.
TEST(DriveActions, AnEmptyFileTextDoesNothing) {
  RecordingDriveActions drives;
  SealingPasswordProtection protection;
  RunConnectDriveAction(DriveAction(ActionKind::ConnectDrive, L""), drives, protection);
  RunDisconnectDriveAction(DriveAction(ActionKind::DisconnectDrive, L""), drives);
  RunSafeRemovalAction(DriveAction(ActionKind::SafelyRemoveDrive, L""), drives);
  EXPECT_TRUE(drives.connects.empty());
  EXPECT_TRUE(drives.disconnects.empty());
  EXPECT_TRUE(drives.ejected.empty());
  EXPECT_TRUE(drives.removedDefinitions.empty());
}

// The disconnect always forces the removal, shows errors silently and keeps the profile, whatever
// result the network call returns.
TEST(RunDisconnectDriveAction, ForcesTheRemovalWithoutTouchingTheProfile) {
  RecordingDriveActions drives;
  drives.networkResult = 2250;
  RunDisconnectDriveAction(DriveAction(ActionKind::DisconnectDrive, L"Z:"), drives);
  ASSERT_EQ(drives.disconnects.size(), 1u);
  EXPECT_EQ(drives.disconnects[0].name, L"Z:");
  EXPECT_EQ(drives.disconnects[0].display, ErrorDisplay::Silent);
  EXPECT_EQ(drives.disconnects[0].force, DisconnectForce::Force);
  EXPECT_EQ(drives.disconnects[0].profile, ProfileUpdate::Keep);
}

// The eject gets only the letter F. Ejected, NotEjectable and VolumeBusy all go on to remove the
// "F:" definition, and only Failed keeps it.
TEST(RunSafeRemovalAction, RemovesTheDefinitionUnlessTheEjectFailed) {
  const std::pair<EjectResult, bool> cases[] = {
      {EjectResult::Ejected, true},
      {EjectResult::NotEjectable, true},
      {EjectResult::VolumeBusy, true},
      {EjectResult::Failed, false},
  };
  for (const auto& [result, definitionRemoved] : cases) {
    RecordingDriveActions drives;
    drives.ejectResult = result;
    RunSafeRemovalAction(DriveAction(ActionKind::SafelyRemoveDrive, L"F:"), drives);
    EXPECT_EQ(drives.ejected, std::vector<wchar_t>{L'F'});
    EXPECT_EQ(drives.removedDefinitions, definitionRemoved ? std::vector<std::wstring>{L"F:"} : std::vector<std::wstring>{})
        << static_cast<int>(result);
  }
}

}  // namespace
}  // namespace mv::test
