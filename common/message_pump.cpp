/*
 * Pump and PumpNow both set RunControl's LastTick to the current tick, so any pass that processes
 * messages restarts the 75 ms interval that Due and Pump measure.
 */
#include "common/message_pump.h"

namespace mv {

bool MessagePump::Pump() {
  const std::uint64_t now = clock_.TickMs();
  if (now - control_.LastTick <= kPumpIntervalMs) return false;
  messages_.ProcessMessages();
  control_.LastTick = now;
  return true;
}

void MessagePump::PumpNow() {
  messages_.ProcessMessages();
  control_.LastTick = clock_.TickMs();
}

void MessagePump::PumpedSleep(std::uint32_t ms) {
  // Only whole rounds are slept: 250 ms gives two rounds (200 ms), and anything under 100 ms
  // returns at once.
  for (std::uint32_t round = 0; round < ms / 100; ++round) {
    clock_.SleepMs(100);
    PumpNow();
  }
}

void MessagePump::WaitWhilePaused() {
  while (control_.PauseSynchronisation && !control_.CancelSynchronisation) {
    clock_.SleepMs(100);
    PumpNow();
  }
}

}  // namespace mv
