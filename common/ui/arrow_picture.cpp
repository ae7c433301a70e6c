/*
 * Paints a ClickLabel as a filled arrow. The arrow is first built as seven points running along x,
 * then mirrored for left or up and turned for up or down. It is filled in the accent colour only
 * while it is both lit and enabled. SetLit only stores the flag and asks for a repaint.
 */
#include "common/ui/arrow_picture.h"

#include <utility>

#include "common/ui/gdi.h"
#include "common/ui/theme.h"

namespace mv {

void ArrowPicture::SetLit(bool lit) {
  lit_ = lit;
  // No erase is needed because Paint fills the whole client area itself.
  InvalidateRect(Handle(), nullptr, FALSE);
}

void ArrowPicture::Paint(HDC dc, const RECT& client) {
  const UniqueBrush background(CreateSolidBrush(theme::kBackground));
  FillRect(dc, &client, background.Get());
  const bool vertical = pointing_ == ArrowPointing::Up || pointing_ == ArrowPointing::Down;
  // Drawn along its length pointing forward, then turned and mirrored.
  const int length = vertical ? client.bottom : client.right;
  const int thickness = vertical ? client.right : client.bottom;
  // A 40×12 right arrow gives headStart 28, a shaft from y 4 to 8, and its tip at (39, 6).
  const int headStart = length - thickness;  // the head is as long as the arrow is thick
  const int shaftTop = thickness / 3;
  const int shaftBottom = thickness - thickness / 3;
  POINT points[7] = {{0, shaftTop},              {headStart, shaftTop},    {headStart, 0},
                     {length - 1, thickness / 2}, {headStart, thickness - 1}, {headStart, shaftBottom},
                     {0, shaftBottom}};
  const bool backward = pointing_ == ArrowPointing::Left || pointing_ == ArrowPointing::Up;
  for (POINT& p : points) {
    // Mirroring across the length puts the tip at x 0.
    if (backward) p.x = length - 1 - p.x;
    // The swap makes the length run down y, so a vertical arrow uses the client height as its
    // length.
    if (vertical) std::swap(p.x, p.y);
  }
  const COLORREF colour = lit_ && IsEnabled() ? theme::kAccent : theme::kDisabledFill;
  const UniqueBrush fill(CreateSolidBrush(colour));
  const UniquePen outline(CreatePen(PS_SOLID, 1, colour));
  const SelectScope brush(dc, fill.Get());
  const SelectScope pen(dc, outline.Get());
  Polygon(dc, points, 7);
}

}  // namespace mv
