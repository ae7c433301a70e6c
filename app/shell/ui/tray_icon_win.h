#pragma once
// The program's icon in the notification area. It has its own hidden window
// that receives the icon's messages and drives the animation. Image sets:
// the normal set, the paused icon, and the normal set's animation frames that
// cycle every 150 ms while the animation is on and the normal set is chosen
// (a paused run shows the paused icon).

#include <windows.h>
#include <shellapi.h>

#include <functional>
#include <string>

#include "app/run/run_view.h"
#include "common/ui/window.h"

namespace mv {

inline constexpr UINT kTrayAnimationIntervalMs = 150;

class TrayIcon : public Window {
 public:
  TrayIcon() = default;
  ~TrayIcon() override;

  // Creates the message window and adds the icon with the idle hint. False
  // on failure (the window is still usable without a notification area).
  bool Add();
  // Removes the icon (also done when the object goes).
  void Remove();
  bool IsAdded() const { return added_; }

  void SetImages(TrayIconSet set);
  TrayIconSet Images() const { return set_; }
  void SetAnimation(bool on);
  bool IsAnimating() const { return animating_; }
  // The animation frame shown now (0 when the animation is off).
  int Frame() const { return frame_; }
  // The resource id of the icon shown now.
  int IconId() const;

  void SetHint(const std::wstring& hint);
  const std::wstring& Hint() const { return hint_; }
  // A balloon message over the icon.
  void ShowBalloon(const std::wstring& title, const std::wstring& text, UINT timeoutMs);

  // Left click on the icon.
  std::function<void()> onClick;
  // Right click: the menu is to open at this screen point.
  std::function<void(POINT screenPoint)> onMenu;
  // The mouse moved over the icon (before its tooltip shows).
  std::function<void()> onMouseOver;
  std::function<void()> onBalloonClick;

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void OnIconMessage(UINT event, LPARAM lParam);
  void Update();
  NOTIFYICONDATAW IconData(UINT flags) const;

  TrayIconSet set_ = TrayIconSet::Normal;
  bool animating_ = false;
  bool added_ = false;
  int frame_ = 0;
  std::wstring hint_ = kIdleTrayHint;
};

}  // namespace mv
