#pragma once
// The throttled message pump of long loops: window messages are processed at
// most every 75 ms, so a scan or copy costs one tick read per item.

#include <cstdint>

#include "common/clock.h"
#include "common/run_control.h"

namespace mv {

inline constexpr std::uint64_t kPumpIntervalMs = 75;

// Whatever processes the pending window messages (pause, cancel, timers and a
// second instance's hand-over reach a run this way).
class MessageProcessor {
 public:
  virtual ~MessageProcessor() = default;
  virtual void ProcessMessages() = 0;
};

class MessagePump {
 public:
  MessagePump(MessageProcessor& messages, Clock& clock, RunControl& control)
      : messages_(messages), clock_(clock), control_(control) {}

  // Whether more than 75 ms passed since messages were last processed.
  bool Due() const { return clock_.TickMs() - control_.LastTick > kPumpIntervalMs; }
  // Processes messages when Due. Returns true when it did.
  bool Pump();
  // Processes messages now.
  void PumpNow();
  // Waits ms / 100 rounds of a 100 ms sleep, processing messages after each.
  void PumpedSleep(std::uint32_t ms);
  // Sleeps 100 ms and processes messages while the run is paused and not cancelled.
  void WaitWhilePaused();

  Clock& Time() { return clock_; }
  RunControl& Control() { return control_; }

 private:
  MessageProcessor& messages_;
  Clock& clock_;
  RunControl& control_;
};

}  // namespace mv
