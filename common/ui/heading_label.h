#pragma once
// A label in the larger, bold font of a page's title ("Synchronisation").

#include "common/ui/controls.h"
#include "common/ui/gdi.h"

namespace mv {

// The larger, bold font of page titles at `dpi`.
UniqueFont MakeHeadingFont(int dpi);

class HeadingLabel : public Label {
 public:
  using Label::Label;
  // Replaces the form's font with the heading font for the window's DPI.
  void OnDpiChanged(int dpi) override;

 private:
  UniqueFont font_;
};

}  // namespace mv
