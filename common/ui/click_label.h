#pragma once
// A text that reacts to a click: a link (accent-coloured and underlined, left
// aligned) or a small coloured panel with a centred caption. The mouse shows
// a hand over it; a release of the left button over it calls `onClick`.

#include <functional>

#include "common/ui/painted_control.h"
#include "common/ui/gdi.h"
#include "common/ui/theme.h"

namespace mv {

struct ClickLabelLook {
  COLORREF fill = theme::kBackground;
  COLORREF text = theme::kAccent;
  bool underline = false;
  bool centred = false;
  bool operator==(const ClickLabelLook&) const = default;
};

class ClickLabel : public PaintedControl {
 public:
  ClickLabel(Form& form, ControlSpec setup, ClickLabelLook look)
      : PaintedControl(form, std::move(setup)), look_(look) {}
  bool Create(HWND parent) override;

  const ClickLabelLook& Look() const { return look_; }
  void SetLook(const ClickLabelLook& look);
  // As if the user had clicked it: calls onClick when the label is enabled.
  void Click();
  std::function<void()> onClick;

 protected:
  void Paint(HDC dc, const RECT& client) override;
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void SetFont(HFONT font);

  ClickLabelLook look_;
  HFONT font_ = nullptr;  // the form's, set by WM_SETFONT
  UniqueFont underlined_;
  bool pressed_ = false;
};

}  // namespace mv
