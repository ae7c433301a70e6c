#pragma once
// The job timer TimerJobs: a window timer of 60 seconds whose tick runs the
// scheduler. The tick switches the timer off while it works and on again at
// its end, so ticks never overlap and a run inside a tick delays the next
// one. The other automatic starters take a switched-off timer as the sign
// that a tick, a run, the wizard or the options page is active.

#include <windows.h>

#include <functional>

namespace mv {

inline constexpr UINT kJobTimerIntervalMs = 60000;

class ScheduleTimer {
 public:
  // The timer's id on its window; the main window's other timers use small ids.
  static constexpr UINT_PTR kTimerId = 0x4A54;

  // `tick` is the scheduler's work of one tick.
  explicit ScheduleTimer(std::function<void()> tick, UINT intervalMs = kJobTimerIntervalMs)
      : tick_(std::move(tick)), intervalMs_(intervalMs) {}
  ~ScheduleTimer();
  ScheduleTimer(const ScheduleTimer&) = delete;
  ScheduleTimer& operator=(const ScheduleTimer&) = delete;

  // The window whose WM_TIMER drives the timer; it runs from here on when it
  // is switched on. The window hands its WM_TIMER to OnTimerMessage.
  void Attach(HWND window);
  // Switches the timer on or off; switching it on starts a full interval.
  // Switching on a timer that runs leaves its interval alone, so that starts
  // outside the timer, which switch it on when they are done, do not keep
  // putting its tick off. Before Attach only the state is kept.
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabled_; }
  // Whether a tick came since the last ClearFirstCall (true at creation); the
  // shutdown query reads and clears it.
  bool FirstCall() const { return firstCall_; }
  void ClearFirstCall() { firstCall_ = false; }

  // The attached window's WM_TIMER with kTimerId: runs the tick unless the
  // timer was switched off after the message was queued.
  void OnTimerMessage();
  // One tick as the timer runs it: switched off, FirstCall set, the tick,
  // switched on again.
  void RunTick();

 private:
  std::function<void()> tick_;
  UINT intervalMs_;
  HWND window_ = nullptr;
  bool enabled_ = true;
  bool firstCall_ = true;
};

}  // namespace mv
