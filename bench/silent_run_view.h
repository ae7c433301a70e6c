#pragma once
// The quiet parts of a run for benchmark programs: a RunView that shows
// nothing and processes the thread's pending messages when the pump asks, as
// the main window would, and a shadow-copy connector that never connects.

#include <windows.h>

#include <string>

#include "app/fs/shadow_copy_state.h"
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
  void ShowProgressPanel(const ProgressPanelSetup&) override {}
  // Benchmark jobs never meet a conflict; should one arise, it is skipped.
  ConflictReply AskConflict(const ConflictQuestion& question) override {
    return {AnswerCount(question.kind), RememberAnswer::No};
  }
  // Benchmark runs skip the preview (PreviewType::Skip), so it never shows.
  void ShowPreview(PreviewLists&) override {}
  void ShowProgressInsteadOfPreview() override {}
  void SetTrayIcons(TrayIconSet) override {}
  void SetTrayHint(const std::wstring&) override {}
  void ShowIdle() override {}
  void ShowWarning(const std::wstring&) override {}
};

class NoShadowCopies final : public ShadowCopyConnector {
 public:
  void ConnectVSS(const std::wstring&, ShadowCopyState&) override {}
};

}  // namespace mv::bench
