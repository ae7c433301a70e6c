#pragma once
// A date and time field (the system's date-time picker) in the user's short
// date format followed by hours and minutes. Its value is an OLE date.

#include "common/ui/control.h"

namespace mv {

class DateTimeField : public Control {
 public:
  using Control::Control;
  bool Create(HWND parent) override;

  // Seconds are dropped; a value the field cannot show leaves it unchanged.
  void SetValue(double oleDate);
  // The shown date and time; 0 when the field cannot be read.
  double Value() const;

 protected:
  bool ShowsCaption() const override { return false; }
};

}  // namespace mv
