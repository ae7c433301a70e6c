#pragma once
// A form that is a page inside another window (a panel of the main window):
// a child window that fills the area its host gives it and keeps its
// controls' anchors when that area changes. Its name is the section of the
// window that hosts it, so its texts are translated with that window's.

#include "common/ui/form.h"

namespace mv {

class ChildForm : public Form {
 public:
  using Form::Form;

  // Creates the window hidden as a child of `parent`, filling the parent's
  // client area; false on failure.
  bool Create(HWND parent);
  // Moves and sizes it to `area`, in client pixels of the parent.
  void Place(const RECT& area);
  // Whether the panel is shown in its host, whether or not the host window
  // is on the screen.
  bool IsShown() const { return (GetWindowLongPtrW(Handle(), GWL_STYLE) & WS_VISIBLE) != 0; }
};

}  // namespace mv
