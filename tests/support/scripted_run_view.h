#pragma once
// A RunView for tests: records what the run shows and runs a script on every
// message processing (to press Pause or Cancel at a chosen moment).

#include <functional>
#include <string>
#include <vector>

#include "app/run/run_view.h"

namespace mv::test {

class ScriptedRunView final : public RunView {
 public:
  void ProcessMessages() override {
    ++messageRounds;
    if (onMessages) onMessages();
  }
  bool IsMainWindowVisible() override { return visible; }
  void SetActionText(const std::wstring& text) override { actionTexts.push_back(text); }
  std::wstring FitPathToActionLabel(const std::wstring& path, int) override { return path; }
  void SetItemProgress(int position, int maximum) override {
    itemPosition = position;
    itemMaximum = maximum;
  }
  void SetTotalProgress(int position, int maximum) override {
    totalPosition = position;
    totalMaximum = maximum;
  }
  void SetRemainingText(const std::wstring& text) override { remainingText = text; }
  void SetTransferRateText(const std::wstring& text) override { transferRateTexts.push_back(text); }
  void SetPauseEnabled(bool enabled) override { pauseEnabled = enabled; }

  bool visible = true;
  std::function<void()> onMessages;
  int messageRounds = 0;
  std::vector<std::wstring> actionTexts;
  std::vector<std::wstring> transferRateTexts;
  std::wstring remainingText;
  int itemPosition = 0, itemMaximum = 0, totalPosition = 0, totalMaximum = 0;
  bool pauseEnabled = true;
};

}  // namespace mv::test
