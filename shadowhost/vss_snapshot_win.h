#pragma once
// A real volume shadow copy through the Volume Shadow Copy API. vssapi.dll is
// loaded when the first snapshot is asked for, so the helper still starts (and
// refuses cleanly) where the library or its entry point is missing. Needs a
// 64-bit process with administrator rights and COM initialised for the
// multithreaded apartment with the security a requester needs.

#include <memory>

#include "shadowhost/host_session.h"

namespace mv {

class VssSnapshot final : public SnapshotMaker {
 public:
  explicit VssSnapshot(Clock& clock);
  ~VssSnapshot() override;
  VssSnapshot(const VssSnapshot&) = delete;
  VssSnapshot& operator=(const VssSnapshot&) = delete;

  // Returns the snapshot's device path ("\\?\GLOBALROOT\Device\...").
  std::optional<std::wstring> Create(const std::wstring& driveRoot, const std::function<bool()>& abandoned,
                                     std::wstring& error) override;
  void Release() override;

 private:
  struct Session;
  void Discard();
  Clock& clock_;
  std::unique_ptr<Session> session_;
};

}  // namespace mv
