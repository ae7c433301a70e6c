#pragma once
// A clock for runs under measurement: the system's clock, which also notes
// the longest wall-clock interval between two reads of its tick. The message
// pump reads the tick on every call, so that interval is the longest time the
// run went without looking whether window messages are due.

#include <algorithm>

#include "bench/bench_report.h"
#include "common/clock_win.h"

namespace mv::bench {

class PumpGapClock final : public Clock {
 public:
  double Now() override { return system_.Now(); }
  std::uint64_t TickMs() override {
    const double now = NowMs();
    if (lastTickReadMs_ > 0) longestGapMs_ = std::max(longestGapMs_, now - lastTickReadMs_);
    lastTickReadMs_ = now;
    return system_.TickMs();
  }
  // Time asleep is time spent waiting with messages processed, not a gap.
  void SleepMs(std::uint32_t ms) override {
    system_.SleepMs(ms);
    lastTickReadMs_ = NowMs();
  }

  // Starts a new measurement.
  void Reset() {
    lastTickReadMs_ = 0;
    longestGapMs_ = 0;
  }
  double LongestGapMs() const { return longestGapMs_; }

 private:
  Win32Clock system_;
  double lastTickReadMs_ = 0;
  double longestGapMs_ = 0;
};

}  // namespace mv::bench
