#pragma once
#include "common/clock.h"

namespace mv {

// The system's local time and GetTickCount64.
class Win32Clock final : public Clock {
 public:
  double Now() override;
  std::uint64_t TickMs() override;
  void SleepMs(std::uint32_t ms) override;
};

}  // namespace mv
