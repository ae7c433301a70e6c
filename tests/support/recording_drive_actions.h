/*
 * Implements DriveActions for tests by appending each call's arguments to a public vector and
 * answering with whatever result the test put in the matching field. A test sets the result fields
 * before the code under test runs, then reads the vectors afterwards in call order.
 */
#pragma once
// A DriveActions stand-in that records every call and answers with set results.

#include <string>
#include <vector>

#include "app/fs/drive_actions.h"

namespace mv::test {

class RecordingDriveActions final : public DriveActions {
 public:
  // The arguments of one ConnectDrive call, the password kept as passed so a test can check it.
  struct Connect {
    std::wstring drive, remotePath, user;
    std::wstring password;
    ErrorDisplay display;
    ConnectMode mode;
  };
  struct Disconnect {
    std::wstring name;
    ErrorDisplay display;
    DisconnectForce force;
    ProfileUpdate profile;
  };

  std::uint32_t ConnectDrive(const std::wstring& drive, const std::wstring& remotePath, const std::wstring& user,
                             const std::wstring& password, ErrorDisplay display, ConnectMode mode) override {
    connects.push_back({.drive = drive,
                        .remotePath = remotePath,
                        .user = user,
                        .password = password,
                        .display = display,
                        .mode = mode});
    // Connect and disconnect share networkResult, so a test cannot make one fail and the other
    // succeed.
    return networkResult;
  }
  std::uint32_t DisconnectDrive(const std::wstring& name, ErrorDisplay display, DisconnectForce force,
                                ProfileUpdate profile) override {
    disconnects.push_back({name, display, force, profile});
    return networkResult;
  }
  EjectResult EjectDrive(wchar_t driveLetter) override {
    ejected.push_back(driveLetter);
    return ejectResult;
  }
  bool RemoveDriveDefinition(const std::wstring& deviceName) override {
    removedDefinitions.push_back(deviceName);
    // Removing a definition reports success for every name; no field changes that.
    return true;
  }

  // Zero unless the test sets another value before the call.
  std::uint32_t networkResult = 0;
  EjectResult ejectResult = EjectResult::Ejected;
  std::vector<Connect> connects;
  std::vector<Disconnect> disconnects;
  std::vector<wchar_t> ejected;
  std::vector<std::wstring> removedDefinitions;
};

}  // namespace mv::test
