/*
 * Adapts a run to the FileWorkProgress interface. Pumping, sleeping, pausing and time go to a
 * MessagePump built on the same view, clock and state; display calls go straight to the view.
 * Cancel, warnings, the transfer meter and the copy digests come from RunState, which itself
 * serves as TransferMeter and CopyDigests. Cancelled reads CancelSynchronisation on every call, so
 * a cancel set while messages are pumped is seen at the next check.
 */
#pragma once
// The run's side of the file-system layer's progress seam: the view shows,
// the pump processes messages, the run state keeps the flags, the record and
// the meter.

#include "app/fs/file_work_progress.h"
#include "app/run/run_state.h"
#include "app/run/run_view.h"
#include "common/message_pump.h"

namespace mv {

class RunProgress final : public FileWorkProgress {
 public:
  RunProgress(RunView& view, Clock& clock, RunState& state) : view_(view), state_(state), pump_(view, clock, state) {}

  bool Pump() override { return pump_.Pump(); }
  bool PumpDue() override { return pump_.Due(); }
  void PumpNow() override { pump_.PumpNow(); }
  void PumpedSleep(std::uint32_t ms) override { pump_.PumpedSleep(ms); }
  void WaitWhilePaused() override { pump_.WaitWhilePaused(); }
  bool Cancelled() override { return state_.CancelSynchronisation; }
  Clock& Time() override { return pump_.Time(); }

  void SetActionText(const std::wstring& text) override { view_.SetActionText(text); }
  void SetActionPathText(const std::wstring& path, int reserveWidthPx, const std::wstring& suffix) override {
    view_.SetActionPathText(path, reserveWidthPx, suffix);
  }
  void SetPauseEnabled(bool enabled) override { view_.SetPauseEnabled(enabled); }
  // Progress counts as shown only while the main window is visible.
  bool ShowsProgress() override { return view_.IsMainWindowVisible(); }
  void SetItemProgress(int position, int maximum) override { view_.SetItemProgress(position, maximum); }
  void SetTransferRateText(const std::wstring& text) override { view_.SetTransferRateText(text); }

  TransferMeter& Meter() override { return state_; }
  CopyDigests& Digests() override { return state_; }

  void RecordWarning(const std::wstring& line) override { state_.RecordWarning(line); }
  // Only sets WarningsEx; no line is added to the record.
  void MarkWarnings() override { state_.WarningsEx = true; }

 private:
  RunView& view_;
  RunState& state_;
  // Declared after view_ and state_, so it is built after them, as its constructor call needs.
  MessagePump pump_;
};

}  // namespace mv
