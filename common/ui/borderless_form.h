#pragma once
// A top-level window without frame or title bar. A press on its background
// (any point that no control covers, and labels, which let the mouse through)
// moves it; thin zones along the edges and at the corners resize it. It keeps
// a minimum size, scaled for its DPI.

#include "common/frame_zone.h"
#include "common/ui/form.h"

namespace mv {

class BorderlessForm : public Form {
 public:
  // `designMinimum` at 96 DPI; Resizable::No gives a window that only moves.
  BorderlessForm(std::wstring name, PixelSize designClient, PixelSize designMinimum, Resizable resizable);

  // Creates the window hidden, of our form class or of `className`; false on
  // failure.
  bool Create(const std::wstring& title, HWND owner = nullptr, const wchar_t* className = nullptr);
  // Centres the window on the work area of the monitor it is on.
  void CenterOnScreen();
  // Moves the window by as little as needed to lie fully inside the work
  // area of the monitor nearest to it.
  void MoveOntoScreen();

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  LRESULT HitTest(LPARAM screenPoint) const;

  PixelSize designMinimum_;
  Resizable resizable_;
};

}  // namespace mv
