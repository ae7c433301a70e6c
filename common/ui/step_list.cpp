/*
 * Draws the steps as fixed-height rows scaled to the window's DPI, and turns a left click into an
 * onChoose call with the row under it. The step texts live in steps_, and current_ picks the
 * highlighted row. Both setters ignore out-of-range indexes and only invalidate, leaving Paint to
 * draw every row again from that state. Drawing and hit testing both take their geometry from
 * RowHeightPx, so a row is clicked exactly where it is drawn.
 */
#include "common/ui/step_list.h"

#include <windowsx.h>

#include "common/ui/gdi.h"
#include "common/ui/theme.h"

namespace mv {

namespace {

constexpr wchar_t kStepListClass[] = L"MirrovanticaStepList";
constexpr int kRowHeightDesignPx = 36;
constexpr int kTextIndentDesignPx = 10;

}  // namespace

bool StepList::Create(HWND parent) {
  // The list is redrawn on any resize because its rows span the full client width.
  if (!RegisterClassOnce({.name = kStepListClass, .style = CS_HREDRAW | CS_VREDRAW, .cursor = IDC_HAND})) return false;
  return CreateOwnControl(kStepListClass, 0, parent);
}

void StepList::SetStepText(int index, const std::wstring& text) {
  if (index < 0 || index >= StepCount()) return;
  steps_[static_cast<std::size_t>(index)] = text;
  // FALSE skips erasing, because Paint fills the whole client with the bar colour first.
  InvalidateRect(Handle(), nullptr, FALSE);
}

void StepList::SetCurrent(int index) {
  if (index < 0 || index >= StepCount()) return;
  current_ = index;
  InvalidateRect(Handle(), nullptr, FALSE);
}

int StepList::RowHeightPx() const { return ScaleForDpi(kRowHeightDesignPx, Dpi()); }

RECT StepList::RowRect(int index) const {
  RECT client{};
  GetClientRect(Handle(), &client);
  const int top = index * RowHeightPx();
  return {0, top, client.right, top + RowHeightPx()};
}

int StepList::RowAt(int yPx) const {
  // With a 36 px row, y = 80 gives row 2. The y >= 0 test is needed because any y from -35 to -1
  // would also divide to row 0.
  const int row = yPx / RowHeightPx();
  return yPx >= 0 && row < StepCount() ? row : -1;
}

void StepList::CollectListTexts(std::vector<WindowText>& texts) {
  for (int i = 0; i < StepCount(); ++i) {
    texts.push_back({WindowTextKey(Name(), kItemsProperty, i), [this, i](const std::wstring& v) { SetStepText(i, v); }});
  }
}

void StepList::Paint(HDC dc, const RECT& client) {
  const UniqueBrush background(CreateSolidBrush(theme::kBar));
  FillRect(dc, &client, background.Get());
  // Until WM_SETFONT has delivered a font, the stock GUI font is used.
  const SelectScope selected(dc, font_ ? font_ : GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(dc, TRANSPARENT);
  const UniqueBrush accent(CreateSolidBrush(theme::kAccent));
  for (int i = 0; i < StepCount(); ++i) {
    RECT row = RowRect(i);
    if (i == current_) FillRect(dc, &row, accent.Get());
    SetTextColor(dc, i == current_ ? theme::kTextOnAccent : theme::kText);
    row.left += ScaleForDpi(kTextIndentDesignPx, Dpi());
    const std::wstring text = std::to_wstring(i + 1) + L".  " + StepText(i);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &row,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  }
}

LRESULT StepList::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN: {
      const int row = RowAt(GET_Y_LPARAM(lParam));
      if (row >= 0 && IsEnabled() && onChoose) onChoose(row);
      return 0;
    }
    case WM_SETFONT:
      font_ = reinterpret_cast<HFONT>(wParam);
      if (LOWORD(lParam)) InvalidateRect(Handle(), nullptr, FALSE);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(font_);
  }
  return PaintedControl::OnMessage(message, wParam, lParam);
}

}  // namespace mv
