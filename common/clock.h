#pragma once
// The clock seam: scheduler, calendar, runs and reports ask it for the time so
// tests can run at any moment they choose.

#include <cstdint>

namespace mv {

class Clock {
 public:
  virtual ~Clock() = default;
  // The local date and time as an OLE Automation date.
  virtual double Now() = 0;
  // A monotonic millisecond tick (64-bit, never wraps).
  virtual std::uint64_t TickMs() = 0;
  // Blocks the calling thread; a test clock just moves its time on.
  virtual void SleepMs(std::uint32_t ms) = 0;
};

}  // namespace mv
