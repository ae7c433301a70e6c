#include "common/ui/arrow_picture.h"

#include "common/ui/gdi.h"
#include "common/ui/theme.h"

namespace mv {

void ArrowPicture::SetLit(bool lit) {
  lit_ = lit;
  InvalidateRect(Handle(), nullptr, FALSE);
}

void ArrowPicture::Paint(HDC dc, const RECT& client) {
  const UniqueBrush background(CreateSolidBrush(theme::kBackground));
  FillRect(dc, &client, background.Get());
  const int width = client.right;
  const int height = client.bottom;
  const int headStart = width - height;  // the head is as long as the arrow is high
  const int shaftTop = height / 3;
  const int shaftBottom = height - height / 3;
  // Drawn pointing right, then mirrored for an arrow pointing left.
  POINT points[7] = {{0, shaftTop},           {headStart, shaftTop},    {headStart, 0},  {width - 1, height / 2},
                     {headStart, height - 1}, {headStart, shaftBottom}, {0, shaftBottom}};
  if (pointing_ == ArrowPointing::Left) {
    for (POINT& p : points) p.x = width - 1 - p.x;
  }
  const COLORREF colour = lit_ && IsEnabled() ? theme::kAccent : theme::kDisabledFill;
  const UniqueBrush fill(CreateSolidBrush(colour));
  const UniquePen outline(CreatePen(PS_SOLID, 1, colour));
  const SelectScope brush(dc, fill.Get());
  const SelectScope pen(dc, outline.Get());
  Polygon(dc, points, 7);
}

}  // namespace mv
