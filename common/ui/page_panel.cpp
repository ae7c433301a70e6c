/*
 * A child window of its own class that starts hidden and fills the page area. Until PageContent is
 * attached, it paints the background and its caption as a title. The title font is remade on each
 * DPI change. Once contents are attached, it paints only the background, reports its client size,
 * and offers child messages to the contents first. The panel keeps only a raw pointer to the
 * contents.
 */
#include "common/ui/page_panel.h"

#include "common/ui/theme.h"

namespace mv {

namespace {

constexpr wchar_t kPageClass[] = L"MirrovanticaPage";
constexpr int kTitlePoints = 16;
constexpr int kTitleMarginPx = 24;

// Lists the messages a child control sends to its parent; only these are offered to the contents.
bool IsFromChild(UINT message) {
  switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_CONTEXTMENU:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_HSCROLL:
    case WM_VSCROLL:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool PagePanel::Create(HWND parent) {
  if (!RegisterClassOnce({.name = kPageClass, .style = CS_DBLCLKS})) return false;
  // Pages start hidden; the main window shows one of them.
  if (!CreateOwnControl(kPageClass, WS_CLIPCHILDREN | WS_CLIPSIBLINGS, parent)) return false;
  ShowWindow(Handle(), SW_HIDE);
  return true;
}

void PagePanel::Attach(PageContent* content) {
  content_ = content;
  // The size is reported at once because attaching brings no WM_SIZE. The repaint then drops the
  // title.
  ReportSize();
  InvalidateRect(Handle(), nullptr, TRUE);
}

void PagePanel::OnDpiChanged(int dpi) {
  titleFont_ = UniqueFont(CreateFontW(FontHeightForDpi(kTitlePoints, dpi), 0, 0, 0, FW_SEMIBOLD, FALSE, FALSE, FALSE,
                                      DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                                      DEFAULT_PITCH | FF_DONTCARE, theme::kFontFace));
}

void PagePanel::ReportSize() const {
  if (!content_ || !Handle()) return;
  RECT client{};
  GetClientRect(Handle(), &client);
  content_->OnPageResized(client.right, client.bottom);
}

void PagePanel::Paint(HDC dc, const RECT& client) {
  UniqueBrush background(CreateSolidBrush(theme::kBackground));
  FillRect(dc, &client, background.Get());
  // Once contents are attached, only the background is painted.
  if (content_) return;
  SelectScope font(dc, titleFont_.Get());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, theme::kAccent);
  const int margin = ScaleForDpi(kTitleMarginPx, Dpi());
  // The title wraps within a margin scaled from 24 px at 96 DPI.
  RECT area{client.left + margin, client.top + margin, client.right - margin, client.bottom - margin};
  const std::wstring title = Text();
  DrawTextW(dc, title.c_str(), static_cast<int>(title.size()), &area, DT_LEFT | DT_TOP | DT_NOPREFIX | DT_WORDBREAK);
}

LRESULT PagePanel::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (content_ && IsFromChild(message)) {
    // A value from the contents ends the handling; nullopt falls through to the panel's own
    // handling below.
    if (const std::optional<LRESULT> result = content_->OnPageMessage(message, wParam, lParam)) return *result;
  }
  switch (message) {
    case WM_SIZE:
      ReportSize();
      return 0;
    case WM_COMMAND:
    case WM_NOTIFY:
      // Unhandled notifications of the page's children go no further: the
      // main window's own controls have ids of their own.
      return 0;
  }
  return PaintedControl::OnMessage(message, wParam, lParam);
}

}  // namespace mv
