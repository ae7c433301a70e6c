#pragma once
// A key-combination field (the system's hotkey control): the user presses a
// combination and the field shows it. Its value is the control's own: the
// virtual-key code in the low byte and the HOTKEYF_* modifier flags in the
// high byte.

#include "common/ui/control.h"

namespace mv {

class HotkeyField : public Control {
 public:
  using Control::Control;
  bool Create(HWND parent) override;

  WORD Value() const;
  void SetValue(WORD value);

 protected:
  bool ShowsCaption() const override { return false; }
};

}  // namespace mv
