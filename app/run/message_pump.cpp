/*
 * Processes window messages for long loops. The time of the last pump is kept in the run state, so
 * pumps built on the same state throttle together.
 */
#include "app/run/message_pump.h"

namespace mv {

bool MessagePump::Pump() {
  const std::uint64_t now = clock_.TickMs();
  if (now - state_.LastTick <= kPumpIntervalMs) return false;
  view_.ProcessMessages();
  state_.LastTick = now;
  return true;
}

void MessagePump::PumpNow() {
  view_.ProcessMessages();
  state_.LastTick = clock_.TickMs();
}

void MessagePump::PumpedSleep(std::uint32_t ms) {
  // Only whole 100 ms rounds are slept: 250 ms sleeps 200, and under 100 sleeps none.
  for (std::uint32_t round = 0; round < ms / 100; ++round) {
    clock_.SleepMs(100);
    PumpNow();
  }
}

void MessagePump::WaitWhilePaused() {
  while (state_.PauseSynchronisation && !state_.CancelSynchronisation) {
    clock_.SleepMs(100);
    PumpNow();
  }
}

}  // namespace mv
