#pragma once
#include "common/clock.h"

namespace mv::test {

// Every tick read moves on 100 ms, so the throttled pump processes messages at
// each call and a loop's chunks each take 100 ms.
class SteppingClock final : public Clock {
 public:
  double Now() override { return 0; }
  std::uint64_t TickMs() override { return tick_ += 100; }
  void SleepMs(std::uint32_t ms) override { tick_ += ms; }

 private:
  std::uint64_t tick_ = 0;
};

}  // namespace mv::test
