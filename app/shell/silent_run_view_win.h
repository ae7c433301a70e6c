#pragma once
// A RunView for runs without a window, such as the jobs of the command line
// while the program has no main window: it shows nothing, keeps the thread's
// window messages flowing, answers every conflict question with its skip
// answer (the file is left alone and asked about again next time) and carries
// out a preview as planned.

#include <string>

#include "app/run/run_state.h"
#include "app/run/run_view.h"

namespace mv {

class SilentRunView final : public RunView {
 public:
  // `state` receives the preview's answer.
  explicit SilentRunView(RunState& state) : state_(state) {}

  // Dispatches the pending messages of the thread. A WM_QUIT is posted again
  // and ends the round, so that the caller's message loop still sees it.
  void ProcessMessages() override;
  bool IsMainWindowVisible() override { return false; }
  void SetActionText(const std::wstring&) override {}
  void SetActionPathText(const std::wstring&, int, const std::wstring&) override {}
  void SetItemProgress(int, int) override {}
  void SetTotalProgress(int, int) override {}
  void SetRemainingText(const std::wstring&) override {}
  void SetTransferRateText(const std::wstring&) override {}
  void FlushProgress() override {}
  void SetPauseEnabled(bool) override {}
  void ShowProgressPanel(const ProgressPanelSetup&) override {}
  ConflictReply AskConflict(const ConflictQuestion& question) override;
  void ShowPreview(PreviewLists&) override { state_.PreviewClicked = PreviewAnswer::Execute; }
  void ShowProgressInsteadOfPreview() override {}
  void SetTrayIcons(TrayIconSet) override {}
  void StartTrayAnimation() override {}
  void SetTrayHint(const std::wstring&) override {}
  void ShowIdle() override {}
  // Without a window there is nobody to read a box; the run's report holds
  // what went wrong with its items.
  void ShowWarning(const std::wstring&) override {}

 private:
  RunState& state_;
};

}  // namespace mv
