#pragma once
// The main program's side of the registry conversation with the shadow-copy
// helper: asking for a snapshot of one drive and waiting for it, closing a
// helper left over from an earlier run, and releasing the helper at the end
// of a run. The helper process itself is reached through a seam so the
// conversation runs against scripted helpers in tests.

#include <string>

#include "app/fs/shadow_copy_state.h"
#include "app/fs/file_work_progress.h"
#include "common/language.h"
#include "common/reg_values.h"
#include "common/registry.h"

namespace mv {

class ShadowHelperProcess {
 public:
  virtual ~ShadowHelperProcess() = default;
  // Starts the helper program; whether the start worked shows only through
  // IsRunning and the registry.
  virtual void Start() = 0;
  // Whether a helper process exists (IsVssHelperRunning in the product).
  virtual bool IsRunning() = 0;
};

class ShadowCopyConversation final : public ShadowCopyConnector {
 public:
  // appDataDir is the application-data folder; the helper logs to
  // "vssclient.log" in it.
  ShadowCopyConversation(Registry& registry, FileWorkProgress& progress, const LangStrings& strings,
                         ShadowHelperProcess& helper, std::wstring appDataDir);

  // Writes the request, starts the helper and waits (message text Str267,
  // Pause disabled) until the helper answers, refuses or ends, or the user
  // cancels. Afterwards state.VSSRunning tells whether state.VSSSnapshotDir
  // is a usable snapshot of snapshotDrive. No snapshot is used when the
  // program key is missing or the request cannot be written.
  void ConnectVSS(const std::wstring& snapshotDrive, ShadowCopyState& state) override;

  // Before the plan is carried out: a "VSSRunning" left true by an earlier
  // run tells its helper to finish and waits (message text Str266) while a
  // helper process exists and the run is not cancelled. Then the request
  // values are cleared.
  void CloseLeftOverShadowCopy();

  // The run's last clean-up: the snapshot is no longer used and the helper is
  // told to release it; the program does not wait for it.
  void ReleaseShadowCopy(ShadowCopyState& state);

 private:
  bool WriteRequest(const std::wstring& snapshotDrive);
  void WaitForAnswer();
  void SleepRound();
  void TakeSnapshotIfReady(const std::wstring& snapshotDrive, ShadowCopyState& state);

  RegValues values_;
  FileWorkProgress& progress_;
  const LangStrings& strings_;
  ShadowHelperProcess& helper_;
  std::wstring appDataDir_;
};

}  // namespace mv
