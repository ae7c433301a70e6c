#pragma once
// A RunView for benchmark programs: shows nothing and processes the thread's
// pending messages when the pump asks, as the main window would.

#include <windows.h>

#include <string>

#include "app/run/run_view.h"

namespace mv::bench {

class SilentRunView final : public RunView {
 public:
  void ProcessMessages() override {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
  }
  bool IsMainWindowVisible() override { return false; }
  void SetActionText(const std::wstring&) override {}
  std::wstring FitPathToActionLabel(const std::wstring& path, int) override { return path; }
  void SetItemProgress(int, int) override {}
  void SetTotalProgress(int, int) override {}
  void SetRemainingText(const std::wstring&) override {}
  void SetTransferRateText(const std::wstring&) override {}
  void SetPauseEnabled(bool) override {}
};

}  // namespace mv::bench
