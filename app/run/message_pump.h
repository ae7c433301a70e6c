#pragma once
// The throttled message pump of long loops: window messages are processed at
// most every 75 ms, so a scan or copy costs one tick read per item.

#include <cstdint>

#include "app/run/run_state.h"
#include "app/run/run_view.h"
#include "common/clock.h"

namespace mv {

inline constexpr std::uint64_t kPumpIntervalMs = 75;

class MessagePump {
 public:
  MessagePump(RunView& view, Clock& clock, RunState& state) : view_(view), clock_(clock), state_(state) {}

  // Processes messages when more than 75 ms passed since the last time.
  // Returns true when it did.
  bool Pump();
  // Processes messages now.
  void PumpNow();
  // Waits ms / 100 rounds of a 100 ms sleep, processing messages after each.
  void PumpedSleep(std::uint32_t ms);
  // Sleeps 100 ms and processes messages while the run is paused and not cancelled.
  void WaitWhilePaused();

  RunView& View() { return view_; }
  Clock& Time() { return clock_; }
  RunState& State() { return state_; }

 private:
  RunView& view_;
  Clock& clock_;
  RunState& state_;
};

}  // namespace mv
