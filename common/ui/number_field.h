#pragma once
// A whole-number field with up and down buttons beside it, kept within a
// range: only digits can be typed, the buttons and the arrow keys step by
// one, and leaving the field puts the number it stands for back into it.

#include <functional>

#include "common/ui/edit_host.h"

namespace mv {

class NumberField : public EditHost {
 public:
  NumberField(Form& form, ControlSpec setup, int minimum, int maximum)
      : EditHost(form, std::move(setup)), minimum_(minimum), maximum_(maximum) {}

  // The number shown, brought into the range; the minimum when the field is empty.
  int Value() const;
  // Shows `value` brought into the range.
  void SetValue(int value);
  int Minimum() const { return minimum_; }
  int Maximum() const { return maximum_; }

  // The text changed, by typing or by the buttons.
  std::function<void()> onChange;

 protected:
  DWORD EditStyle() const override { return ES_NUMBER; }
  bool CreateChildren() override;
  void LayoutChildren(int widthPx, int heightPx) override;
  void OnEditNotify(WORD notifyCode) override;

 private:
  int Clamped(long long value) const;

  int minimum_;
  int maximum_;
  HWND upDown_ = nullptr;  // a child of the control's window, destroyed with it
};

}  // namespace mv
