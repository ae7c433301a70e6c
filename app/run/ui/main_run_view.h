#pragma once
// The RunView of the main program: the progress panel and the preview panel
// as pages of the main window, the conflict dialog, the tray through the
// host window, and warning boxes.

#include <string>

#include "app/run/run_state.h"
#include "app/run/run_view.h"
#include "app/run/ui/preview_panel.h"
#include "app/run/ui/progress_panel.h"
#include "app/run/ui/request_form.h"
#include "app/run/ui/run_screen_host.h"
#include "common/language.h"

namespace mv {

class MainRunView final : public RunView {
 public:
  MainRunView(RunScreenHost& host, RunState& state, const LangStrings& strings);

  // Creates the progress panel in `progressPage`, the preview panel in
  // `previewPage` (each filling its page, hidden) and the conflict dialog
  // owned by `owner`; false on failure.
  bool Create(HWND progressPage, HWND previewPage, HWND owner);

  ProgressPanel& Progress() { return progress_; }
  const ProgressPanel& Progress() const { return progress_; }
  PreviewPanel& Preview() { return preview_; }
  RequestForm& Request() { return request_; }
  // The shell's "/cancel" and its quit question cancel a run as the cancel
  // button does.
  void CancelRun() { progress_.CancelRun(); }
  // Replaces the panels' and the dialog's texts from `language`'s file and
  // composes again the texts made of message texts (the tab captions, the
  // power panels' hints), which the caller has loaded for that language.
  // Returns the number of texts replaced from the file.
  int Translate(LanguageFiles& files, const std::wstring& language);

  void ProcessMessages() override;
  bool IsMainWindowVisible() override { return host_.IsMainWindowVisible(); }
  void SetActionText(const std::wstring& text) override { progress_.SetActionText(text); }
  void SetActionPathText(const std::wstring& path, int reserveWidthPx, const std::wstring& suffix) override;
  void SetItemProgress(int position, int maximum) override;
  void SetTotalProgress(int position, int maximum) override;
  void SetRemainingText(const std::wstring& text) override { progress_.remaining.SetText(text); }
  void SetTransferRateText(const std::wstring& text) override { progress_.transferRate.SetText(text); }
  void FlushProgress() override {}
  void SetPauseEnabled(bool enabled) override { progress_.pause.SetEnabled(enabled); }
  void ShowProgressPanel(const ProgressPanelSetup& setup) override;
  ConflictReply AskConflict(const ConflictQuestion& question) override { return request_.Ask(question); }
  void ShowPreview(PreviewLists& lists) override;
  void ShowProgressInsteadOfPreview() override { ShowPage(RunPage::Progress); }
  void SetTrayIcons(TrayIconSet set) override { host_.SetTrayIcons(set); }
  void StartTrayAnimation() override { host_.SetTrayAnimation(true); }
  void SetTrayHint(const std::wstring& text) override { host_.SetTrayHint(text); }
  void ShowIdle() override;
  void ShowWarning(const std::wstring& text) override;

 private:
  // Shows one panel (none for the main page) and has the host show the page.
  void ShowPage(RunPage page);

  RunScreenHost& host_;
  RunState& state_;
  ProgressPanel progress_;
  PreviewPanel preview_;
  RequestForm request_;
  HWND owner_ = nullptr;
};

}  // namespace mv
