#pragma once
// What the window that hosts a run's screens (the main window) does for
// them: switching its pages, the tray icon, bringing itself to the front.

#include <string>

#include "app/run/run_view.h"

namespace mv {

// The run's pages, and the main (job list) page that returns at its end.
enum class RunPage { Progress, Preview, Main };

class RunScreenHost {
 public:
  virtual ~RunScreenHost() = default;
  // Shows `page` in place of every other page of the window.
  virtual void ShowRunPage(RunPage page) = 0;
  virtual bool IsMainWindowVisible() = 0;
  // Shows the window and brings the program to the front.
  virtual void BringToFront() = 0;
  virtual void SetTrayIcons(TrayIconSet set) = 0;
  // Switches the run's cycling of the tray icon on or off; the window lets it
  // cycle only when the program's option "AnimatedIcon" is on.
  virtual void SetTrayAnimation(bool running) = 0;
  virtual void SetTrayHint(const std::wstring& text) = 0;
};

}  // namespace mv
