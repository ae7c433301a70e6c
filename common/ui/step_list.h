#pragma once
// A vertical list of the steps of a multi-page dialog: one row per step, the
// current step drawn on the accent colour. A click on a row calls `onChoose`
// with that step's index (from 0). The step names are translated as
// "<name>_Items[i]".

#include <functional>
#include <string>
#include <vector>

#include "common/ui/painted_control.h"

namespace mv {

class StepList : public PaintedControl {
 public:
  StepList(Form& form, ControlSpec setup, std::vector<std::wstring> steps)
      : PaintedControl(form, std::move(setup)), steps_(std::move(steps)) {}
  bool Create(HWND parent) override;

  int StepCount() const { return static_cast<int>(steps_.size()); }
  const std::wstring& StepText(int index) const { return steps_[static_cast<std::size_t>(index)]; }
  void SetStepText(int index, const std::wstring& text);
  int Current() const { return current_; }
  void SetCurrent(int index);
  // The row of the step, in client pixels.
  RECT RowRect(int index) const;
  std::function<void(int index)> onChoose;

 protected:
  bool ShowsCaption() const override { return false; }
  void CollectListTexts(std::vector<WindowText>& texts) override;
  void Paint(HDC dc, const RECT& client) override;
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  int RowHeightPx() const;
  int RowAt(int yPx) const;

  std::vector<std::wstring> steps_;
  int current_ = 0;
  HFONT font_ = nullptr;  // the form's, set by WM_SETFONT
};

}  // namespace mv
