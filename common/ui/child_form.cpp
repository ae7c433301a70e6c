/*
 * Creates the page as a hidden child window and sizes it to its host's client area; Place applies
 * any later area.
 */
#include "common/ui/child_form.h"

namespace mv {

bool ChildForm::Create(HWND parent) {
  // WS_EX_CONTROLPARENT lets dialog-style tab navigation step into the page's own controls.
  if (!CreateForm(L"", WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT, parent)) return false;
  RECT area{};
  GetClientRect(parent, &area);
  Place(area);
  return true;
}

void ChildForm::Place(const RECT& area) {
  SetWindowPos(Handle(), nullptr, area.left, area.top, area.right - area.left, area.bottom - area.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace mv
