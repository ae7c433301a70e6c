#pragma once
// A picture of a wide arrow, horizontal or vertical, drawn in the accent colour while it
// is lit and in a pale grey while it is not. It reacts to a click as a
// ClickLabel does (the owner usually toggles the check box the arrow stands
// for).

#include "common/ui/click_label.h"

namespace mv {

enum class ArrowPointing { Left, Right, Up, Down };

class ArrowPicture : public ClickLabel {
 public:
  ArrowPicture(Form& form, ControlSpec setup, ArrowPointing pointing)
      : ClickLabel(form, std::move(setup), {}), pointing_(pointing) {}

  bool IsLit() const { return lit_; }
  void SetLit(bool lit);

 protected:
  bool ShowsCaption() const override { return false; }
  void Paint(HDC dc, const RECT& client) override;

 private:
  ArrowPointing pointing_;
  bool lit_ = false;
};

}  // namespace mv
