#pragma once
// The run's screens in the main window: the progress panel and the preview
// fill the window's "Progress" and "Preview" pages, the run's page changes
// and tray changes go to the window, and the run view is what the run shows
// itself through.

#include "app/run/ui/main_run_view.h"
#include "app/run/ui/run_screen_host.h"
#include "app/shell/ui/main_window_win.h"
#include "common/ui/page_panel.h"

namespace mv {

class MainWindowRunScreen final : private RunScreenHost {
 public:
  // `window` must outlive this object.
  MainWindowRunScreen(MainWindow& window, RunState& state, const LangStrings& strings);
  ~MainWindowRunScreen() override;

  // Creates the panels in the window's pages (after the window's Create);
  // false on failure.
  bool Create();
  MainRunView& View() { return view_; }
  // The run's total bar, for the tray hint during a run.
  TotalProgress CurrentTotalProgress() const;

 private:
  // Keeps a panel filling its page.
  class PanelPage final : public PageContent {
   public:
    explicit PanelPage(ChildForm& panel) : panel_(panel) {}
    void OnPageResized(int widthPx, int heightPx) override;

   private:
    ChildForm& panel_;
  };

  void ShowRunPage(RunPage page) override;
  bool IsMainWindowVisible() override { return window_.IsShown(); }
  void BringToFront() override { window_.ShowMainWindow(); }
  void SetTrayIcons(TrayIconSet set) override { window_.Tray().SetImages(set); }
  void SetTrayAnimation(bool running) override { window_.SetRunAnimation(running); }
  void SetTrayHint(const std::wstring& text) override { window_.Tray().SetHint(text); }

  MainWindow& window_;
  MainRunView view_;
  PanelPage progressPage_;
  PanelPage previewPage_;
};

}  // namespace mv
