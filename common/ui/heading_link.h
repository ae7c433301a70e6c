#pragma once
// A page title in the larger, bold font that reacts to a click like a link
// (the job name above the wizard's pages, which leads to the name's page).

#include "common/ui/click_label.h"

namespace mv {

class HeadingLink : public ClickLabel {
 public:
  HeadingLink(Form& form, ControlSpec setup) : ClickLabel(form, std::move(setup), ClickLabelLook{}) {}
  // Replaces the form's font with the heading font for the window's DPI.
  void OnDpiChanged(int dpi) override;

 private:
  UniqueFont font_;
};

}  // namespace mv
