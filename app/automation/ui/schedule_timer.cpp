/*
 * Runs the scheduler's tick from a window timer that Attach starts on its window. Each tick
 * switches the timer off first and on again afterwards, so the next tick comes a full interval
 * after the work ends.
 */
#include "app/automation/ui/schedule_timer.h"

namespace mv {

ScheduleTimer::~ScheduleTimer() {
  if (window_) KillTimer(window_, kTimerId);
}

void ScheduleTimer::Attach(HWND window) {
  window_ = window;
  if (enabled_) SetTimer(window_, kTimerId, intervalMs_, nullptr);
}

void ScheduleTimer::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!window_) return;
  if (enabled)
    SetTimer(window_, kTimerId, intervalMs_, nullptr);
  else
    KillTimer(window_, kTimerId);
}

void ScheduleTimer::OnTimerMessage() {
  // A WM_TIMER that was queued before SetEnabled(false) is dropped here.
  if (enabled_) RunTick();
}

void ScheduleTimer::RunTick() {
  SetEnabled(false);
  firstCall_ = true;
  tick_();
  SetEnabled(true);
}

}  // namespace mv
