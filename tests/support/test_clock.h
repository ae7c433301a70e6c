#pragma once
// The clock of the tests. One class covers every way a test wants time to
// pass: a date that stands still or follows a source of its own, a tick that
// stands still or moves on at every read, and sleeps that move the tick (and,
// unless told otherwise, the date) on instead of blocking.

#include <cstdint>

#include "common/clock.h"
#include "common/ole_date.h"

namespace mv::test {

// How a TestClock behaves. The defaults make a clock standing at date 0 and
// tick 0 whose sleeps move both on.
struct TestClockOptions {
  // What Now() reports until SetDate or a sleep moves it.
  double date = 0;
  // When set, Now() reports what this returns instead (e.g. the system's
  // local time, for runs on real files dated relative to now).
  double (*dateSource)() = nullptr;
  // The tick before the first read.
  std::uint64_t tickMs = 0;
  // Each TickMs() call first moves the tick on by this much, then reports it:
  // with 100, every pump call finds messages due and a loop's chunks each
  // take 100 ms.
  std::uint64_t tickStepMs = 0;
  // Whether SleepMs moves the date on by the time slept, as well as the tick.
  bool sleepMovesDate = true;
};

class TestClock final : public Clock {
 public:
  TestClock() : TestClock(TestClockOptions{}) {}
  explicit TestClock(TestClockOptions options)
      : date_(options.date),
        dateSource_(options.dateSource),
        tick_(options.tickMs),
        tickStep_(options.tickStepMs),
        sleepMovesDate_(options.sleepMovesDate) {}

  double Now() override { return dateSource_ ? dateSource_() : date_; }
  std::uint64_t TickMs() override { return tick_ += tickStep_; }
  void SleepMs(std::uint32_t ms) override {
    tick_ += ms;
    if (sleepMovesDate_) date_ += ms / (24.0 * 60 * 60 * 1000);
  }

  void SetDate(double date) { date_ = date; }
  void AdvanceTick(std::uint64_t ms) { tick_ += ms; }

 private:
  double date_;
  double (*dateSource_)();
  std::uint64_t tick_;
  std::uint64_t tickStep_;
  bool sleepMovesDate_;
};

// A tick that moves on 100 ms per read while the date stands at `date`, also
// through sleeps: every pump call processes messages.
inline TestClockOptions SteppingTicks(double date = 0) {
  return {.date = date, .tickStepMs = 100, .sleepMovesDate = false};
}

// An OLE date from its parts; fails the calling test on an invalid date.
double At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

}  // namespace mv::test
