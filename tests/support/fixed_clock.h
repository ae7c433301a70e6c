#pragma once
#include "common/clock.h"
#include "common/ole_date.h"

namespace mv::test {

// A clock that stands where the test puts it.
class FixedClock final : public Clock {
 public:
  explicit FixedClock(double now = 0, std::uint64_t tickMs = 0) : now_(now), tick_(tickMs) {}
  double Now() override { return now_; }
  std::uint64_t TickMs() override { return tick_; }
  // Sleeping moves both the tick and the time of day on.
  void SleepMs(std::uint32_t ms) override {
    tick_ += ms;
    now_ += ms / (24.0 * 60 * 60 * 1000);
  }
  void Set(double now) { now_ = now; }
  void AdvanceTick(std::uint64_t ms) { tick_ += ms; }

 private:
  double now_;
  std::uint64_t tick_;
};

// An OLE date from its parts; fails the calling test on an invalid date.
double At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

}  // namespace mv::test
