/*
 * Paints one HoverLine of styled segments into its own window class and scrolls it sideways on a
 * timer when it is wider than the client area. Measuring and painting both go through DrawLine,
 * switched by measureOnly, so the width handed to the scroll state is exactly the width that gets
 * painted. ShowLine stores the line, measures it and starts scroll_. Each timer tick asks scroll_
 * for its next step and delay, and Paint draws from the margin, shifted left by the current
 * offset.
 */
#include "app/jobs/ui/hover_line_control.h"

#include "common/ui/bold_font.h"
#include "common/ui/buffered_paint.h"
#include "common/ui/theme.h"

namespace mv {

namespace {

constexpr wchar_t kHoverLineClass[] = L"MirrovanticaHoverLine";
constexpr UINT_PTR kScrollTimer = 1;
constexpr int kIconDesignPx = 16;
constexpr int kMarginDesignPx = 4;
constexpr int kArrowDesignPx = 16;

}  // namespace

HoverLineControl::~HoverLineControl() = default;

bool HoverLineControl::Create(HWND parent) {
  if (!RegisterClassOnce({.name = kHoverLineClass, .style = CS_HREDRAW | CS_VREDRAW})) return false;
  return CreateOwnControl(kHoverLineClass, 0, parent);
}

void HoverLineControl::OnDpiChanged(int dpi) { outcomeIcons_.Load(ScaleForDpi(kIconDesignPx, dpi)); }

void HoverLineControl::ArmTimer(int delayMs) {
  // Any pending tick is dropped first, so only one timer runs; a delay of zero or less leaves the
  // line without a timer.
  KillTimer(Handle(), kScrollTimer);
  if (delayMs > 0) SetTimer(Handle(), kScrollTimer, static_cast<UINT>(delayMs), nullptr);
}

void HoverLineControl::ShowLine(HoverLine line) {
  line_ = std::move(line);
  RECT client{};
  GetClientRect(Handle(), &client);
  const int margin = ScaleForDpi(kMarginDesignPx, Dpi());
  // The overflow passed on is the line width minus the space between the two margins: a 500 px
  // line in a 400 px client with 4 px margins overflows by 500 - 392 = 108 px. The delay that
  // Start returns arms the timer.
  ArmTimer(scroll_.Start(LineWidthPx() - (client.right - 2 * margin)));
  InvalidateRect(Handle(), nullptr, FALSE);
}

void HoverLineControl::Clear() {
  line_.reset();
  scroll_.Stop();
  ArmTimer(0);
  InvalidateRect(Handle(), nullptr, FALSE);
}

int HoverLineControl::LineWidthPx() {
  // Measures from x = 0, so the end position that DrawLine returns is the total width.
  const WindowDc dc(Handle());
  RECT client{};
  GetClientRect(Handle(), &client);
  return DrawLine(dc.Dc(), 0, client, true);
}

int HoverLineControl::DrawDirection(HDC dc, int left, const RECT& area, const std::wstring& sign,
                                    bool measureOnly) const {
  // Each arrow is a surrogate pair: a left or a right arrow.
  const int arrowPx = ScaleForDpi(kArrowDesignPx, Dpi());
  const int headPx = arrowPx / 3;
  const int middle = (area.top + area.bottom) / 2;
  int x = left;
  // Steps two UTF-16 units at a time; an odd unit left at the end draws nothing and adds no width.
  for (std::size_t i = 0; i + 1 < sign.size(); i += 2) {
    if (!measureOnly) {
      const bool pointsLeft = sign.substr(i, 2) == DirectionSign(false, true);
      // With 16 px per arrow the head is 5 px. A left arrow has its tip at x+1, its back at x+15
      // and the base of its head at x+6; a right arrow is the mirror image, with its tip at x+15
      // and the base of its head at x+10.
      const int tip = pointsLeft ? x + 1 : x + arrowPx - 1;
      const int back = pointsLeft ? x + arrowPx - 1 : x + 1;
      const int headBase = pointsLeft ? tip + headPx : tip - headPx;
      const UniquePen pen(CreatePen(PS_SOLID, ScaleForDpi(2, Dpi()), theme::kText));
      const SelectScope selected(dc, pen.Get());
      MoveToEx(dc, back, middle, nullptr);
      LineTo(dc, tip, middle);
      MoveToEx(dc, headBase, middle - headPx, nullptr);
      LineTo(dc, tip, middle);
      LineTo(dc, headBase, middle + headPx);
    }
    x += arrowPx;
  }
  return x;
}

int HoverLineControl::DrawLine(HDC dc, int left, const RECT& area, bool measureOnly) {
  if (!line_) return left;
  const SelectScope font(dc, font_ ? font_ : GetStockObject(DEFAULT_GUI_FONT));
  const int iconPx = ScaleForDpi(kIconDesignPx, Dpi());
  int x = left;
  for (const HoverSegment& segment : line_->segments) {
    if (segment.style == HoverStyle::Direction) {
      x = DrawDirection(dc, x, area, segment.text, measureOnly);
      continue;
    }
    if (segment.style == HoverStyle::OutcomeIcon) {
      if (!measureOnly && line_->outcome) {
        if (const HICON icon = outcomeIcons_.Of(*line_->outcome)) {
          DrawIconEx(dc, x, (area.top + area.bottom - iconPx) / 2, icon, iconPx, iconPx, 0, nullptr, DI_NORMAL);
        }
      }
      // The icon's width is added even when there is no outcome or no loaded icon, so measuring
      // and painting give the same width.
      x += iconPx;
      continue;
    }
    // Each text segment selects its own font for measuring and drawing: the derived bold font for
    // Bold, otherwise the form's font or the stock GUI font.
    const SelectScope weight(dc, segment.style == HoverStyle::Bold ? boldFont_.Get()
                                                                   : static_cast<HGDIOBJ>(font_ ? font_ : GetStockObject(DEFAULT_GUI_FONT)));
    SIZE extent{};
    GetTextExtentPoint32W(dc, segment.text.c_str(), static_cast<int>(segment.text.size()), &extent);
    if (!measureOnly) {
      SetTextColor(dc, segment.style == HoverStyle::Folder ? theme::kAccent : theme::kText);
      RECT box{x, area.top, x + extent.cx, area.bottom};
      DrawTextW(dc, segment.text.c_str(), static_cast<int>(segment.text.size()), &box,
                DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    }
    x += extent.cx;
  }
  return x;
}

void HoverLineControl::Paint(HDC dc, const RECT& client) {
  const UniqueBrush background(CreateSolidBrush(theme::kBackground));
  FillRect(dc, &client, background.Get());
  SetBkMode(dc, TRANSPARENT);
  // Starting at the margin minus the scroll offset moves the whole line left as the offset grows.
  DrawLine(dc, ScaleForDpi(kMarginDesignPx, Dpi()) - scroll_.OffsetPx(), client, false);
}

LRESULT HoverLineControl::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      PaintOffScreen(Handle(), [this](HDC dc, const RECT& client) { Paint(dc, client); });
      return 0;
    case WM_ERASEBKGND:
      // Paint fills the whole client area itself, so the default erase is skipped.
      return 1;
    case WM_TIMER:
      if (wParam == kScrollTimer) {
        // Each tick rearms the timer with the delay that Step returns; a delay of zero or less
        // ends the ticking.
        ArmTimer(scroll_.Step());
        InvalidateRect(Handle(), nullptr, FALSE);
        return 0;
      }
      break;
    case WM_SETFONT:
      font_ = reinterpret_cast<HFONT>(wParam);
      // The bold variant is rebuilt from each new font, so bold segments match its face and size.
      boldFont_ = BoldVariantOf(font_);
      InvalidateRect(Handle(), nullptr, FALSE);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(font_);
    case WM_NCHITTEST:
      // The mouse passes through to the window behind, as over a label.
      return HTTRANSPARENT;
  }
  return Control::OnMessage(message, wParam, lParam);
}

}  // namespace mv
