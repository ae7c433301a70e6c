#include "app/jobs/ui/action_list_view.h"

#include <commctrl.h>

#include "common/ui/gdi.h"
#include "common/ui/theme.h"

namespace mv {
namespace {

constexpr int kIconDesignPx = 16;
constexpr COLORREF kAfterColor = RGB(0x2E, 0x8B, 0x57);
// The colour left out of the icons: everything but the triangle.
constexpr COLORREF kMaskColor = RGB(0xFF, 0x00, 0xFF);

// A triangle pointing up (the run comes after it) or down (it comes after the run).
UniqueBitmap DrawTimeIcon(HDC screen, int sizePx, ActionTime time) {
  UniqueBitmap bitmap(CreateCompatibleBitmap(screen, sizePx, sizePx));
  const HDC dc = CreateCompatibleDC(screen);
  const HGDIOBJ oldBitmap = SelectObject(dc, bitmap.Get());
  const UniqueBrush mask(CreateSolidBrush(kMaskColor));
  const RECT all{0, 0, sizePx, sizePx};
  FillRect(dc, &all, mask.Get());
  const bool before = time == ActionTime::Before;
  const COLORREF color = before ? theme::kAccent : kAfterColor;
  const UniqueBrush fill(CreateSolidBrush(color));
  const UniquePen pen(CreatePen(PS_SOLID, 1, color));
  const HGDIOBJ oldBrush = SelectObject(dc, fill.Get());
  const HGDIOBJ oldPen = SelectObject(dc, pen.Get());
  const int m = sizePx / 8;
  const int top = before ? m : sizePx - 1 - m;
  const int base = before ? sizePx - 1 - m * 2 : m * 2;
  const POINT corners[3] = {{sizePx / 2, top}, {m, base}, {sizePx - 1 - m, base}};
  Polygon(dc, corners, 3);
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldBitmap);
  DeleteDC(dc);
  return bitmap;
}

}  // namespace

void ActionListView::BuildIcons(int dpi) {
  const int sizePx = ScaleForDpi(kIconDesignPx, dpi);
  const HIMAGELIST icons = ImageList_Create(sizePx, sizePx, ILC_COLOR32 | ILC_MASK, 2, 0);
  const HDC screen = GetDC(nullptr);
  for (const ActionTime time : {ActionTime::Before, ActionTime::After}) {
    const UniqueBitmap bitmap = DrawTimeIcon(screen, sizePx, time);
    ImageList_AddMasked(icons, bitmap.Get(), kMaskColor);
  }
  ReleaseDC(nullptr, screen);
  // The list frees the image list it holds when it is destroyed (it does not
  // share image lists); the one a new DPI replaces is freed here.
  const auto old = reinterpret_cast<HIMAGELIST>(
      SendMessageW(Handle(), LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(icons)));
  if (old) ImageList_Destroy(old);
}

void ActionListView::SetTimeIcon(int item, ActionTime time) {
  LVITEMW info{};
  info.mask = LVIF_IMAGE;
  info.iItem = item;
  info.iImage = time == ActionTime::Before ? 0 : 1;
  SendMessageW(Handle(), LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&info));
}

ActionTime ActionListView::TimeIcon(int item) const {
  LVITEMW info{};
  info.mask = LVIF_IMAGE;
  info.iItem = item;
  SendMessageW(Handle(), LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&info));
  return info.iImage == 0 ? ActionTime::Before : ActionTime::After;
}

LRESULT ActionListView::OnNotify(const NMHDR& header) {
  if (header.code == LVN_KEYDOWN && reinterpret_cast<const NMLVKEYDOWN&>(header).wVKey == VK_DELETE && onDeleteKey) {
    onDeleteKey();
    return 0;
  }
  return ListView::OnNotify(header);
}

void ActionListView::OnDpiChanged(int dpi) {
  ListView::OnDpiChanged(dpi);
  BuildIcons(dpi);
}

}  // namespace mv
