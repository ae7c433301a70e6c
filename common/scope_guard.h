#pragma once
// Runs a clean-up on every way out of a scope, unless dismissed.

#include <utility>

namespace mv {

template <class F>
class ScopeGuard {
 public:
  explicit ScopeGuard(F onExit) : onExit_(std::move(onExit)) {}
  ScopeGuard(const ScopeGuard&) = delete;
  ScopeGuard& operator=(const ScopeGuard&) = delete;
  ~ScopeGuard() {
    if (active_) onExit_();
  }
  void Dismiss() { active_ = false; }

 private:
  F onExit_;
  bool active_ = true;
};

}  // namespace mv
