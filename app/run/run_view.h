#pragma once
// Everything a run shows on the screen or asks the user goes through this
// seam. The main window implements it; tests implement it with scripted
// answers, so the run and the file-system layer are tested without windows.
// The conflict question, the preview's wait and message boxes join it with
// the run itself.

#include <string>

namespace mv {

class RunView {
 public:
  virtual ~RunView() = default;

  // Processes the pending window messages (pause, cancel, timers, a second
  // instance's hand-over reach the run this way).
  virtual void ProcessMessages() = 0;
  // Whether the main window is shown; progress bars are only fed then.
  virtual bool IsMainWindowVisible() = 0;

  // The action label of the progress panel.
  virtual void SetActionText(const std::wstring& text) = 0;
  // The path shortened with an ellipsis so that it fits the width of the
  // panel's first folder label less `reserveWidthPx` pixels.
  virtual std::wstring FitPathToActionLabel(const std::wstring& path, int reserveWidthPx) = 0;

  // The current-item bar and the run's total bar.
  virtual void SetItemProgress(int position, int maximum) = 0;
  virtual void SetTotalProgress(int position, int maximum) = 0;
  virtual void SetRemainingText(const std::wstring& text) = 0;
  virtual void SetTransferRateText(const std::wstring& text) = 0;
  virtual void SetPauseEnabled(bool enabled) = 0;
};

}  // namespace mv
