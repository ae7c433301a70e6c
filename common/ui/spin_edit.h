#pragma once
// A number field with up and down buttons beside it, holding a whole number
// within a range. Typing accepts digits only; a value outside the range or
// an empty field reads as the nearest bound.

#include <functional>

#include "common/ui/control.h"

namespace mv {

class SpinEdit : public Control {
 public:
  SpinEdit(Form& form, ControlSpec setup, int minimum, int maximum)
      : Control(form, std::move(setup)), minimum_(minimum), maximum_(maximum) {}
  bool Create(HWND parent) override;

  int Value() const;
  // Shows the value, moved into the range.
  void SetValue(int value);
  HWND EditHandle() const { return edit_; }
  // The text of the field changed (typed or by the buttons).
  std::function<void()> onChange;

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  bool ShowsCaption() const override { return false; }

 private:
  void LayoutParts(int widthPx, int heightPx);

  int minimum_;
  int maximum_;
  HWND edit_ = nullptr;
  HWND upDown_ = nullptr;
};

}  // namespace mv
