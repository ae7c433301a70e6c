/*
 * Forwards the run's display calls to the progress panel, the preview panel, the conflict dialog
 * and the host window. Progress texts and bars are written straight to the controls, so
 * FlushProgress has nothing to do. ShowPage keeps at most one panel visible and lets the host show
 * the matching page.
 */
#include "app/run/ui/main_run_view.h"

#include "app/run/run_date_format_win.h"
#include "common/run_program_win.h"

namespace mv {

namespace {

void SetBar(ProgressBar& bar, int position, int maximum) {
  // The maximum is set first, so the position is applied within the new range.
  bar.SetMaximum(maximum);
  bar.SetPosition(position);
}

}  // namespace

MainRunView::MainRunView(RunScreenHost& host, RunState& state, const LangStrings& strings)
    : host_(host), state_(state), progress_(state, strings), preview_(state, strings), request_(strings) {
  // Tray icon changes that the progress panel asks for are routed to the host window.
  progress_.onTrayIcons = [this](TrayIconSet set) { host_.SetTrayIcons(set); };
}

bool MainRunView::Create(HWND progressPage, HWND previewPage, HWND owner) {
  owner_ = owner;
  request_.dateTimePattern = RunDateTimePattern();
  // Creation stops at the first part that fails; the parts after it are not created.
  return progress_.Create(progressPage) && preview_.Create(previewPage) && request_.Create(owner);
}

int MainRunView::Translate(LanguageFiles& files, const std::wstring& language) {
  const int replaced = progress_.Translate(files, language) + preview_.Translate(files, language) +
                       request_.Translate(files, language);
  // The captions composed from message texts are not in the language file, so they are rebuilt
  // after the file's texts are replaced.
  progress_.RefreshPowerPanels();
  progress_.RefreshPauseCaption();
  preview_.RefreshTabCaptions();
  return replaced;
}

void MainRunView::ProcessMessages() { ProcessPendingMessages(); }

void MainRunView::SetActionPathText(const std::wstring& path, int reserveWidthPx, const std::wstring& suffix) {
  // The path alone is shortened to the folder label's width less reserveWidthPx, and the suffix is
  // appended afterwards, so the suffix is never cut.
  progress_.SetActionText(progress_.FitPathToFolderLabel(path, reserveWidthPx) + suffix);
}

void MainRunView::SetItemProgress(int position, int maximum) { SetBar(progress_.actual, position, maximum); }

void MainRunView::SetTotalProgress(int position, int maximum) { SetBar(progress_.total, position, maximum); }

void MainRunView::ShowProgressPanel(const ProgressPanelSetup& setup) {
  progress_.Fill(setup);
  // Clearing drops the preview's pointer to the previous run's lists before the progress page is
  // shown.
  preview_.Clear();
  preview_.job.SetText(setup.jobName);
  ShowPage(RunPage::Progress);
}

void MainRunView::ShowPreview(PreviewLists& lists) {
  // Pausing is disabled while the preview waits for the user's answer.
  progress_.pause.SetEnabled(false);
  preview_.ShowLists(lists, state_.CurrentJob);
  ShowPage(RunPage::Preview);
  host_.BringToFront();
}

void MainRunView::ShowIdle() {
  preview_.Clear();
  host_.SetTrayIcons(TrayIconSet::Normal);
  host_.SetTrayAnimation(false);
  host_.SetTrayHint(kIdleTrayHint);
  ShowPage(RunPage::Main);
}

void MainRunView::ShowPage(RunPage page) {
  progress_.Show(page == RunPage::Progress ? SW_SHOW : SW_HIDE);
  preview_.Show(page == RunPage::Preview ? SW_SHOW : SW_HIDE);
  host_.ShowRunPage(page);
}

void MainRunView::ShowWarning(const std::wstring& text) {
  MessageBoxW(owner_, text.c_str(), L"Mirrovantica", MB_OK | MB_ICONWARNING | MB_SYSTEMMODAL);
}

}  // namespace mv
