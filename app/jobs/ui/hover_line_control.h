#pragma once
// The line under the job list that describes the job under the mouse (see
// app/jobs/job_hover_line.h): drawn in parts (bold name, folders in the
// accent colour, the outcome icon), scrolled sideways when wider than its
// space.

#include <optional>

#include "app/jobs/job_hover_line.h"
#include "app/jobs/ui/job_icons.h"
#include "common/ui/control.h"
#include "common/ui/gdi.h"

namespace mv {

class HoverLineControl : public Control {
 public:
  using Control::Control;
  ~HoverLineControl() override;
  bool Create(HWND parent) override;

  // Shows the line from its start; scrolling starts when it does not fit.
  void ShowLine(HoverLine line);
  // Empties the line and stops the scrolling.
  void Clear();
  const std::optional<HoverLine>& Line() const { return line_; }
  int ScrollOffsetPx() const { return scroll_.OffsetPx(); }
  bool IsScrolling() const { return scroll_.Running(); }
  // The width of the whole line in pixels.
  int LineWidthPx();

  void OnDpiChanged(int dpi) override;

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  bool ShowsCaption() const override { return false; }

 private:
  // Draws the line from `left`; returns where it ends.
  int DrawLine(HDC dc, int left, const RECT& area, bool measureOnly);
  // Draws the direction sign's arrows from `left`; returns where they end.
  int DrawDirection(HDC dc, int left, const RECT& area, const std::wstring& sign, bool measureOnly) const;
  void ArmTimer(int delayMs);
  void Paint(HDC dc, const RECT& client);

  std::optional<HoverLine> line_;
  HoverScroll scroll_;
  HFONT font_ = nullptr;  // the form's
  UniqueFont boldFont_;
  OutcomeIcons outcomeIcons_;
};

}  // namespace mv
