#pragma once
// A digest state that keeps every byte fed to it and the threads that fed
// them, optionally taking its time over each part, so that a test sees what
// a digest received, in which order and from where.

#include <windows.h>

#include <memory>
#include <mutex>
#include <set>
#include <span>
#include <string>

#include "app/fs/digest.h"

namespace mv::test {

class RecordingHashState final : public HashState {
 public:
  explicit RecordingHashState(DWORD delayPerUpdateMs = 0) : delayMs_(delayPerUpdateMs) {}

  void Update(std::span<const std::uint8_t> data) override {
    if (delayMs_ > 0) Sleep(delayMs_);
    std::lock_guard hold(mutex_);
    bytes_.append(data.begin(), data.end());
    threads_.insert(GetCurrentThreadId());
  }
  std::wstring FinalText() override { return {}; }

  std::string Bytes() const {
    std::lock_guard hold(mutex_);
    return bytes_;
  }
  std::set<DWORD> Threads() const {
    std::lock_guard hold(mutex_);
    return threads_;
  }

 private:
  const DWORD delayMs_;
  mutable std::mutex mutex_;
  std::string bytes_;
  std::set<DWORD> threads_;
};

// A digest context running a RecordingHashState, which `recorder` points to.
inline HashContext RecordingContext(RecordingHashState*& recorder, DWORD delayPerUpdateMs = 0) {
  auto state = std::make_unique<RecordingHashState>(delayPerUpdateMs);
  recorder = state.get();
  return HashContext{.kind = kHashCrc32, .state = std::move(state)};
}

}  // namespace mv::test
