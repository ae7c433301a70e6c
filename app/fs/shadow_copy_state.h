#pragma once
// The shadow-copy fields of a run (reset at the start of every run) and the
// seam through which the file copy asks for a snapshot of a drive.

#include <string>

namespace mv {

struct ShadowCopyState {
  bool VSSRunning = false;          // a snapshot is in use
  bool VSSConnectionTried = false;  // ConnectVSS was called in this run
  std::wstring VSSDrive;            // the drive root the snapshot belongs to, e.g. "C:\"
  std::wstring VSSSnapshotDir;      // the snapshot's root path, ending in a backslash
};

class ShadowCopyConnector {
 public:
  virtual ~ShadowCopyConnector() = default;
  // Starts the shadow-copy helper for the drive root and waits for its
  // snapshot; afterwards state.VSSRunning tells whether the snapshot can be used.
  virtual void ConnectVSS(const std::wstring& snapshotDrive, ShadowCopyState& state) = 0;
};

}  // namespace mv
