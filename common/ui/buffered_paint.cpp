/*
 * Double-buffers WM_PAINT: the callback draws into a memory bitmap, which is then copied to the
 * window in one BitBlt.
 */
#include "common/ui/buffered_paint.h"

#include "common/ui/gdi.h"

namespace mv {

void PaintOffScreen(HWND window, const std::function<void(HDC dc, const RECT& client)>& paint) {
  PaintScope scope(window);
  RECT client{};
  GetClientRect(window, &client);
  const MemoryDc memory(scope.Dc());
  // The bitmap must match the window's DC, because a fresh memory DC holds only a monochrome
  // bitmap.
  const UniqueBitmap bitmap(CreateCompatibleBitmap(scope.Dc(), client.right, client.bottom));
  const SelectScope selected(memory.Dc(), bitmap.Get());
  paint(memory.Dc(), client);
  // The scopes end in reverse order, so the bitmap is deselected before it and the memory DC are
  // freed, and EndPaint comes last.
  BitBlt(scope.Dc(), 0, 0, client.right, client.bottom, memory.Dc(), 0, 0, SRCCOPY);
}

}  // namespace mv
