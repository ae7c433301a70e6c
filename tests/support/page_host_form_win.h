#pragma once
// A plain resizable window standing in for the main window around a page:
// the page fills its client area. The main window's page size is the default;
// a test may give a design client size and a smallest size of its own.

#include "common/ui/borderless_form.h"

namespace mv::test {

class PageHostForm : public BorderlessForm {
 public:
  explicit PageHostForm(PixelSize designClient = {1000, 660}, PixelSize designMinimum = {640, 480})
      : BorderlessForm(L"FormHost", designClient, designMinimum, Resizable::Yes) {}
};

}  // namespace mv::test
