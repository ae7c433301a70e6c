/*
 * Connects the run view to the main window. Create builds the view's progress and preview panels
 * inside the window's Progress and Preview page hosts and attaches them as page contents, and the
 * destructor detaches them again. The RunScreenHost calls turn the run's page changes into window
 * page switches, while leaving the tray images as the run chose them.
 */
#include "app/shell/ui/main_window_run_screen.h"

namespace mv {

MainWindowRunScreen::MainWindowRunScreen(MainWindow& window, RunState& state, const LangStrings& strings)
    : window_(window), view_(*this, state, strings), progressPage_(view_.Progress()), previewPage_(view_.Preview()) {}

MainWindowRunScreen::~MainWindowRunScreen() {
  // Without a window handle there are no pages to detach the contents from.
  if (!window_.Handle()) return;
  window_.AttachPageContent(PageId::Progress, nullptr);
  window_.AttachPageContent(PageId::Preview, nullptr);
}

bool MainWindowRunScreen::Create() {
  if (!view_.Create(window_.PageHost(PageId::Progress), window_.PageHost(PageId::Preview), window_.Handle())) {
    return false;
  }
  window_.AttachPageContent(PageId::Progress, &progressPage_);
  window_.AttachPageContent(PageId::Preview, &previewPage_);
  return true;
}

TotalProgress MainWindowRunScreen::CurrentTotalProgress() const {
  const ProgressBar& total = view_.Progress().total;
  return {total.Position(), total.Maximum()};
}

void MainWindowRunScreen::ShowRunPage(RunPage page) {
  switch (page) {
    case RunPage::Main:
      window_.ShowPage(PageId::JobList);
      return;
    case RunPage::Progress:
    case RunPage::Preview:
      break;
  }
  // The window shows the normal tray images with these pages; the run
  // decides them itself (paused while it waits for the preview's answer).
  const TrayIconSet images = window_.Tray().Images();
  // The images read before the switch are set again after it, so the page change leaves the tray
  // as the run had it.
  window_.ShowPage(page == RunPage::Progress ? PageId::Progress : PageId::Preview);
  window_.Tray().SetImages(images);
}

void MainWindowRunScreen::PanelPage::OnPageResized(int widthPx, int heightPx) {
  // The panel takes the page's whole client size, starting at its top left corner.
  panel_.Place({0, 0, widthPx, heightPx});
}

}  // namespace mv
