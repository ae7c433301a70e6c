#pragma once
// Our own button, drawn flat in the window layer's one look, in three kinds:
//   Flat  an accent-coloured push button ("OK", "Weiter");
//   Tile  a large accent square with an icon above its caption (job commands);
//   Menu  a button of the menu bar at the top of a window: accent text on the
//         bar, white on accent while the mouse is over it, and shown pressed
//         ("down") while its page is open.
// A click (mouse released over the button, or Space or Enter while it has the
// focus) calls `onClick`.

#include <functional>

#include "common/ui/control.h"

namespace mv {

enum class FlatButtonKind { Flat, Tile, Menu };

class FlatButton : public Control {
 public:
  FlatButton(Form& form, ControlSpec setup, FlatButtonKind kind) : Control(form, std::move(setup)), kind_(kind) {}
  bool Create(HWND parent) override;

  // The icon drawn on a tile (not owned; it must outlive the button).
  void SetIcon(HICON icon);
  // A menu button's pressed state while its page is open.
  void SetDown(bool down);
  bool IsDown() const { return down_; }
  bool IsHot() const { return hot_; }
  // As if the user had clicked it: calls onClick when the button is enabled.
  void Click();

  std::function<void()> onClick;

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  struct Colors {
    COLORREF fill;
    COLORREF text;
  };
  Colors CurrentColors() const;
  void Paint(HDC dc, const RECT& area) const;
  void PaintCaption(HDC dc, RECT area, UINT format) const;
  void SetHot(bool hot);
  void OnMouseUp(LPARAM point);

  FlatButtonKind kind_;
  HICON icon_ = nullptr;
  HFONT font_ = nullptr;  // the form's, set by WM_SETFONT
  bool hot_ = false;
  bool pressed_ = false;
  bool down_ = false;
};

}  // namespace mv
