#pragma once
// The helper's test mode: a prepared folder stands in as the snapshot of any
// drive, optionally after a delay, so the whole conversation runs where no
// volume shadow copies can be made.

#include <cstdint>

#include "shadowhost/host_session.h"

namespace mv {

class FolderSnapshot final : public SnapshotMaker {
 public:
  FolderSnapshot(Clock& clock, std::wstring folder, std::uint32_t delayMs)
      : clock_(clock), folder_(std::move(folder)), delayMs_(delayMs) {}

  // Waits the delay in 100 ms rounds, then answers with the folder when it
  // exists; fails when it does not.
  std::optional<std::wstring> Create(const std::wstring& driveRoot, const std::function<bool()>& abandoned,
                                     std::wstring& error) override;
  void Release() override {}

 private:
  Clock& clock_;
  std::wstring folder_;
  std::uint32_t delayMs_;
};

}  // namespace mv
