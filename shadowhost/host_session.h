#pragma once
// The shadow-copy helper's side of the registry conversation with the main
// program: read the requested drive, make the snapshot, publish its root and
// answer Ready, hold it until the program sets "VSSSyncFinished", then release
// it and end. The helper refuses by answering Refused and clearing
// "VSSRunning"; it clears "VSSRunning" whenever it ends.

#include <functional>
#include <optional>
#include <string>

#include "common/clock.h"
#include "common/registry.h"

namespace mv {

class SnapshotMaker {
 public:
  virtual ~SnapshotMaker() = default;
  // Makes a snapshot of the drive root ("C:\") and returns the snapshot's
  // root path, through which the drive's files are read. Returns nothing on
  // failure, with the reason in `error`, and when `abandoned` turned true
  // while it was working (it is asked at least every 100 ms).
  virtual std::optional<std::wstring> Create(const std::wstring& driveRoot, const std::function<bool()>& abandoned,
                                             std::wstring& error) = 0;
  // Gives up the snapshot of the last successful Create.
  virtual void Release() = 0;
};

class HostLog {
 public:
  virtual ~HostLog() = default;
  virtual void Line(const std::wstring& text) = 0;
};

// How the helper ended; its exit code.
enum class HostOutcome : int {
  Released = 0,   // the snapshot was served and released on request
  Refused = 1,    // no snapshot could be made
  Abandoned = 2,  // the program stopped wanting the snapshot before it was ready
};

// "X:\" with a letter A-Z in either case.
bool IsDriveRoot(const std::wstring& text);

// Runs the whole conversation on the program key of `registry`, polling every
// 100 ms of `clock`.
HostOutcome RunHostSession(Registry& registry, Clock& clock, SnapshotMaker& maker, HostLog& log);

}  // namespace mv
