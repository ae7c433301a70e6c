#pragma once
// The controls of one page of a window whose pages share the window's
// client area: shown and hidden together.

#include <initializer_list>
#include <vector>

#include "common/ui/control.h"

namespace mv {

class ControlGroup {
 public:
  void Add(std::initializer_list<Control*> controls) {
    for (Control* control : controls) controls_.push_back(control);
  }
  void SetVisible(bool visible) const {
    for (Control* control : controls_) control->SetVisible(visible);
  }

 private:
  std::vector<Control*> controls_;
};

}  // namespace mv
