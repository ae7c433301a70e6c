/*
 * Wraps another RunView (screen_) and holds back progress values so that they reach the screen at
 * most once per kPumpIntervalMs. Each setter stores its latest value as wanted and calls
 * WriteWhenDue. Write passes every changed slot on to screen_ and marks it as shown. Calls that
 * open a dialog, switch panels or end a phase call Write first, so the screen is current before
 * them.
 */
#include "app/run/steady_run_view.h"

#include "common/message_pump.h"

namespace mv {

void SteadyRunView::ProcessMessages() {
  WriteWhenDue();
  screen_.ProcessMessages();
}

void SteadyRunView::SetActionText(const std::wstring& text) {
  // Plain text clears reserveWidthPx, which makes WriteAction choose SetActionText.
  action_.wanted = Action{.text = text, .reserveWidthPx = std::nullopt, .suffix = {}};
  WriteWhenDue();
}

void SteadyRunView::SetActionPathText(const std::wstring& path, int reserveWidthPx, const std::wstring& suffix) {
  action_.wanted = Action{.text = path, .reserveWidthPx = reserveWidthPx, .suffix = suffix};
  WriteWhenDue();
}

void SteadyRunView::SetItemProgress(int position, int maximum) {
  item_.wanted = Bar{position, maximum};
  WriteWhenDue();
}

void SteadyRunView::SetTotalProgress(int position, int maximum) {
  total_.wanted = Bar{position, maximum};
  WriteWhenDue();
}

void SteadyRunView::SetRemainingText(const std::wstring& text) {
  remaining_.wanted = text;
  WriteWhenDue();
}

void SteadyRunView::SetTransferRateText(const std::wstring& text) {
  transferRate_.wanted = text;
  WriteWhenDue();
}

void SteadyRunView::FlushProgress() {
  Write();
  screen_.FlushProgress();
}

void SteadyRunView::ShowProgressPanel(const ProgressPanelSetup& setup) {
  Write();
  screen_.ShowProgressPanel(setup);
  // Emptying the slots after the panel is filled means the next value is written even when it
  // equals one shown before.
  action_ = {};
  item_ = {};
  total_ = {};
  remaining_ = {};
  transferRate_ = {};
}

ConflictReply SteadyRunView::AskConflict(const ConflictQuestion& question) {
  Write();
  return screen_.AskConflict(question);
}

void SteadyRunView::ShowPreview(PreviewLists& lists) {
  Write();
  screen_.ShowPreview(lists);
}

void SteadyRunView::ShowProgressInsteadOfPreview() {
  Write();
  screen_.ShowProgressInsteadOfPreview();
}

void SteadyRunView::ShowIdle() {
  Write();
  screen_.ShowIdle();
}

void SteadyRunView::ShowWarning(const std::wstring& text) {
  Write();
  screen_.ShowWarning(text);
}

void SteadyRunView::WriteWhenDue() {
  if (!AnyChanged()) return;
  // The first write after construction is immediate, because lastWriteMs_ is not set yet.
  if (lastWriteMs_ && clock_.TickMs() - *lastWriteMs_ < kPumpIntervalMs) return;
  Write();
}

bool SteadyRunView::AnyChanged() const {
  return action_.Changed() || item_.Changed() || total_.Changed() || remaining_.Changed() || transferRate_.Changed();
}

void SteadyRunView::Write() {
  // When nothing has changed, lastWriteMs_ is left alone, so the next change is not held back any
  // longer than needed.
  if (!AnyChanged()) return;
  if (action_.Changed()) WriteAction(*action_.wanted);
  if (item_.Changed()) screen_.SetItemProgress(item_.wanted->position, item_.wanted->maximum);
  if (total_.Changed()) screen_.SetTotalProgress(total_.wanted->position, total_.wanted->maximum);
  if (remaining_.Changed()) screen_.SetRemainingText(*remaining_.wanted);
  if (transferRate_.Changed()) screen_.SetTransferRateText(*transferRate_.wanted);
  action_.shown = action_.wanted;
  for (auto* slot : {&remaining_, &transferRate_}) slot->shown = slot->wanted;
  for (auto* slot : {&item_, &total_}) slot->shown = slot->wanted;
  lastWriteMs_ = clock_.TickMs();
}

void SteadyRunView::WriteAction(const Action& action) {
  // A reserved width marks a path action, which goes to SetActionPathText to be shortened with its
  // suffix.
  if (action.reserveWidthPx) {
    screen_.SetActionPathText(action.text, *action.reserveWidthPx, action.suffix);
  } else {
    screen_.SetActionText(action.text);
  }
}

}  // namespace mv
