/*
 * Draws the job list itself. A header child control holds the column captions and widths, and
 * below it the rows from model_.Rows() are painted as group headers and entries, each kind with
 * its own height. rows_ is a snapshot that only Refresh rebuilds, so a change to the model needs a
 * Refresh before rows_ and the scroll range match it again. Positions are computed on demand by
 * adding up row heights from the top, and scrollPx_ shifts every row up. Mouse and key input
 * change the model's selection and the anchor entry, and report through the callback members.
 */
#include "app/jobs/ui/job_list_control.h"

#include <windowsx.h>

#include <algorithm>

#include "common/ui/bold_font.h"
#include "common/ui/buffered_paint.h"
#include "app/jobs/ui/job_icons.h"
#include "common/ui/theme.h"
#include "res/icon_ids.h"

namespace mv {

namespace {

constexpr wchar_t kJobListClass[] = L"MirrovanticaJobList";
constexpr int kRowDesignPx = 24;
constexpr int kGroupDesignPx = 30;
constexpr int kCellPaddingDesignPx = 6;
constexpr int kIconDesignPx = 16;
constexpr int kChevronDesignPx = 9;
constexpr COLORREF kSelectedFill = RGB(0xCC, 0xE4, 0xF7);
constexpr COLORREF kHoverFill = RGB(0xE9, 0xF3, 0xFB);
constexpr COLORREF kGroupLine = RGB(0xC8, 0xD6, 0xE5);

void Fill(HDC dc, const RECT& area, COLORREF color) {
  const UniqueBrush brush(CreateSolidBrush(color));
  FillRect(dc, &area, brush.Get());
}

void DrawCellText(HDC dc, const std::wstring& text, RECT cell, COLORREF color) {
  SetTextColor(dc, color);
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &cell,
            DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
}

// A small triangle: pointing right for a collapsed group, down for an expanded one.
void DrawChevron(HDC dc, int left, int centerY, int sizePx, bool collapsed) {
  POINT points[3];
  // With a size of 9, using integer division: collapsed gives (l, c-4), (l+5, c), (l, c+4);
  // expanded gives (l-1, c-2), (l+9, c-2), (l+4, c+3).
  if (collapsed) {
    points[0] = {left, centerY - sizePx / 2};
    points[1] = {left + sizePx / 2 + 1, centerY};
    points[2] = {left, centerY + sizePx / 2};
  } else {
    points[0] = {left - 1, centerY - sizePx / 4};
    points[1] = {left + sizePx, centerY - sizePx / 4};
    points[2] = {left + sizePx / 2, centerY + sizePx / 4 + 1};
  }
  const UniqueBrush brush(CreateSolidBrush(theme::kAccent));
  const UniquePen pen(CreatePen(PS_SOLID, 1, theme::kAccent));
  const SelectScope selectBrush(dc, brush.Get());
  const SelectScope selectPen(dc, pen.Get());
  Polygon(dc, points, 3);
}

}  // namespace

JobListControl::~JobListControl() = default;

bool JobListControl::Create(HWND parent) {
  if (!RegisterClassOnce({.name = kJobListClass, .style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW})) return false;
  if (!CreateOwnControl(kJobListClass, WS_TABSTOP | WS_VSCROLL | WS_BORDER | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
                        parent)) {
    return false;
  }
  // The header is a child of the list, and its items are the only record of the column widths;
  // ColumnWidth reads them back for painting.
  header_ = CreateWindowExW(0, WC_HEADERW, nullptr, WS_CHILD | WS_VISIBLE | HDS_BUTTONS | HDS_HORZ, 0, 0, 0, 0,
                            Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!header_) return false;
  for (int column = 0; column < kJobListColumnCount; ++column) {
    HDITEMW item{};
    item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
    item.fmt = HDF_LEFT | HDF_STRING;
    item.cxy = ScaleForDpi(columnDesignWidths_[column], Dpi());
    item.pszText = captions_[column].data();
    SendMessageW(header_, HDM_INSERTITEMW, column, reinterpret_cast<LPARAM>(&item));
  }
  // Refresh fills rows_ and sets up the scroll bar before the first paint.
  Refresh();
  return true;
}

void JobListControl::OnDpiChanged(int dpi) {
  for (int column = 0; column < kJobListColumnCount; ++column) {
    // The widths are reset to the design widths scaled to the new DPI, so widths the user dragged
    // are replaced.
    SetColumnWidth(column, ScaleForDpi(columnDesignWidths_[column], dpi));
  }
  const int iconPx = ScaleForDpi(kIconDesignPx, dpi);
  outcomeIcons_.Load(iconPx);
  // Slot 0 holds the one-way icon and slot 1 the two-way icon, matching how PaintEntry picks them.
  jobIcons_[0] = LoadProgramIcon(MV_ICON_JOB_ONE_WAY, iconPx);
  jobIcons_[1] = LoadProgramIcon(MV_ICON_JOB_TWO_WAY, iconPx);
  // The header is laid out before Refresh, because the row positions and the scroll page depend on
  // the header's height.
  LayoutHeader();
  Refresh();
}

void JobListControl::MakeFonts() {
  boldFont_ = BoldVariantOf(font_);
  if (header_) SendMessageW(header_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
}

void JobListControl::CollectListTexts(std::vector<WindowText>& texts) {
  for (int column = 0; column < kJobListColumnCount; ++column) {
    // One setter per column, keyed by the list's name and the column index, so language texts
    // reach the header captions.
    texts.push_back({WindowTextKey(Name(), kColumnCaptionProperty, column),
                     [this, column](const std::wstring& v) { SetColumnCaption(column, v); }});
  }
}

std::wstring JobListControl::ColumnCaption(int column) const { return captions_[column]; }

void JobListControl::SetColumnCaption(int column, const std::wstring& caption) {
  captions_[column] = caption;
  HDITEMW item{};
  item.mask = HDI_TEXT;
  item.pszText = captions_[column].data();
  SendMessageW(header_, HDM_SETITEMW, column, reinterpret_cast<LPARAM>(&item));
}

int JobListControl::ColumnWidth(int column) const {
  HDITEMW item{};
  item.mask = HDI_WIDTH;
  // The header is asked every time instead of keeping a copy, so widths changed by dragging are
  // seen at once.
  SendMessageW(header_, HDM_GETITEMW, column, reinterpret_cast<LPARAM>(&item));
  return item.cxy;
}

void JobListControl::SetColumnWidth(int column, int widthPx) {
  HDITEMW item{};
  item.mask = HDI_WIDTH;
  item.cxy = widthPx;
  SendMessageW(header_, HDM_SETITEMW, column, reinterpret_cast<LPARAM>(&item));
  InvalidateRect(Handle(), nullptr, FALSE);
}

int JobListControl::RowHeightPx() const { return ScaleForDpi(kRowDesignPx, Dpi()); }
int JobListControl::GroupHeightPx() const { return ScaleForDpi(kGroupDesignPx, Dpi()); }

int JobListControl::HeaderHeightPx() const {
  RECT header{};
  GetWindowRect(header_, &header);
  return header.bottom - header.top;
}

int JobListControl::FirstRowTopPx() const { return HeaderHeightPx(); }

// Adds up the row heights from the first row. With groups of 30 and entries of 24, row 3 after
// group, entry, entry lies 78 px below the header, minus the scroll offset.
int JobListControl::RowTopPx(std::size_t rowIndex) const {
  int top = FirstRowTopPx() - scrollPx_;
  for (std::size_t i = 0; i < rowIndex; ++i) top += rows_[i].kind == RowKind::Group ? GroupHeightPx() : RowHeightPx();
  return top;
}

// Adding scrollPx_ back and taking away the header leaves the plain sum of the heights; for
// example, 2 groups and 3 entries give 60 + 72 = 132.
int JobListControl::ContentHeightPx() const { return RowTopPx(rows_.size()) + scrollPx_ - FirstRowTopPx(); }

std::optional<JobListRow> JobListControl::RowAt(POINT clientPoint) const {
  // Points on the header, and points below the last row, hit no row.
  if (clientPoint.y < FirstRowTopPx()) return std::nullopt;
  int top = FirstRowTopPx() - scrollPx_;
  for (const JobListRow& row : rows_) {
    const int bottom = top + (row.kind == RowKind::Group ? GroupHeightPx() : RowHeightPx());
    if (clientPoint.y >= top && clientPoint.y < bottom) return row;
    top = bottom;
  }
  return std::nullopt;
}

void JobListControl::LayoutHeader() {
  if (!header_) return;
  RECT client{};
  GetClientRect(Handle(), &client);
  WINDOWPOS place{};
  HDLAYOUT layout{&client, &place};
  // HDM_LAYOUT works out the header's place and height inside the client rectangle; the height of
  // the header placed there is what HeaderHeightPx later measures.
  SendMessageW(header_, HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(&layout));
  SetWindowPos(header_, nullptr, place.x, place.y, place.cx, place.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

void JobListControl::Refresh() {
  rows_ = model_.Rows();
  // Hover and anchor indices at or beyond the new entry count are dropped, so they no longer point
  // past the last entry.
  if (hoverEntry_ && *hoverEntry_ >= model_.Count()) hoverEntry_.reset();
  if (anchorEntry_ && *anchorEntry_ >= model_.Count()) anchorEntry_.reset();
  UpdateScrollBar();
  InvalidateRect(Handle(), nullptr, FALSE);
}

void JobListControl::UpdateScrollBar() {
  RECT client{};
  GetClientRect(Handle(), &client);
  const int page = std::max(0, static_cast<int>(client.bottom) - FirstRowTopPx());
  SCROLLINFO info{sizeof(info), SIF_RANGE | SIF_PAGE, 0, ContentHeightPx(),
                  static_cast<UINT>(page), 0, 0};
  SetScrollInfo(Handle(), SB_VERT, &info, TRUE);
  // The position is clamped again, because the content may now be shorter than the old offset
  // allows.
  ScrollTo(scrollPx_);
}

void JobListControl::ScrollTo(int offsetPx) {
  RECT client{};
  GetClientRect(Handle(), &client);
  const int page = std::max(0, static_cast<int>(client.bottom) - FirstRowTopPx());
  // Clamped to the range 0 to content minus page: 500 px of rows in a 300 px page allow offsets 0
  // to 200, and content shorter than the page pins the offset at 0.
  scrollPx_ = std::clamp(offsetPx, 0, std::max(0, ContentHeightPx() - page));
  SCROLLINFO info{sizeof(info), SIF_POS, 0, 0, 0, scrollPx_, 0};
  SetScrollInfo(Handle(), SB_VERT, &info, TRUE);
  InvalidateRect(Handle(), nullptr, FALSE);
}

void JobListControl::EnsureVisible(std::size_t rowIndex) {
  RECT client{};
  GetClientRect(Handle(), &client);
  const int top = RowTopPx(rowIndex);
  const int bottom = top + RowHeightPx();
  // A row above the header scrolls up until its top meets the header, and a row past the bottom
  // scrolls until its bottom meets the client's bottom; an entry row's height is assumed.
  if (top < FirstRowTopPx()) ScrollTo(scrollPx_ - (FirstRowTopPx() - top));
  if (bottom > client.bottom) ScrollTo(scrollPx_ + (bottom - client.bottom));
}

void JobListControl::PaintGroup(HDC dc, const RECT& row, const JobListGroup& group) const {
  const int padding = ScaleForDpi(kCellPaddingDesignPx, Dpi());
  const int chevron = ScaleForDpi(kChevronDesignPx, Dpi());
  // The centre is moved down 2 scaled pixels and the text box 4, which lines up the chevron, the
  // text and the separator.
  const int middle = (row.top + row.bottom) / 2 + ScaleForDpi(2, Dpi());
  DrawChevron(dc, row.left + padding, middle, chevron, group.collapsed);
  const SelectScope bold(dc, boldFont_.Get());
  RECT text{row.left + padding * 2 + chevron, row.top + ScaleForDpi(4, Dpi()), row.right - padding, row.bottom};
  DrawCellText(dc, group.header, text, theme::kAccent);
  SIZE extent{};
  GetTextExtentPoint32W(dc, group.header.c_str(), static_cast<int>(group.header.size()), &extent);
  // The separator starts one padding after the header text but not beyond the row; if the text
  // leaves no room, the line is skipped.
  const int lineLeft = std::min(static_cast<int>(text.left + extent.cx) + padding, static_cast<int>(row.right));
  const RECT line{lineLeft, middle, row.right - padding, middle + 1};
  if (line.right > line.left) Fill(dc, line, kGroupLine);
}

void JobListControl::PaintEntry(HDC dc, const RECT& row, const JobListEntry& entry) const {
  // The hovered entry is recognised by comparing captions with the entry at hoverEntry_.
  const bool hover = hoverEntry_ && model_.Entries()[*hoverEntry_].caption == entry.caption;
  // On a row that is both selected and hovered, the selection fill is used.
  if (entry.selected || hover) Fill(dc, row, entry.selected ? kSelectedFill : kHoverFill);
  const int padding = ScaleForDpi(kCellPaddingDesignPx, Dpi());
  const int iconPx = ScaleForDpi(kIconDesignPx, Dpi());
  const int iconTop = (row.top + row.bottom - iconPx) / 2;
  int left = row.left;
  for (int column = 0; column < kJobListColumnCount; ++column) {
    const int width = ColumnWidth(column);
    RECT cell{left + padding, row.top, left + width - padding, row.bottom};
    if (column == 0) {
      // Indented under the group header; an editor-added entry shows its job icon.
      cell.left += padding * 2;
      if (entry.icon != EntryIcon::None) {
        const HICON icon = jobIcons_[entry.icon == EntryIcon::TwoWay ? 1 : 0].Get();
        if (icon) DrawIconEx(dc, cell.left, iconTop, icon, iconPx, iconPx, 0, nullptr, DI_NORMAL);
        cell.left += iconPx + padding;
      }
      const SelectScope bold(dc, boldFont_.Get());
      DrawCellText(dc, entry.caption, cell, theme::kText);
    } else if (column == 1) {
      DrawCellText(dc, entry.status, cell, theme::kText);
    } else {
      if (entry.outcome) {
        if (const HICON icon = outcomeIcons_.Of(*entry.outcome)) {
          DrawIconEx(dc, cell.left, iconTop, icon, iconPx, iconPx, 0, nullptr, DI_NORMAL);
        }
      }
      // Room for the outcome icon is kept even when there is no outcome, so the last-run texts
      // line up.
      cell.left += iconPx + padding;
      DrawCellText(dc, entry.lastRun, cell, theme::kText);
    }
    left += width;
  }
}

void JobListControl::Paint(HDC dc, const RECT& client) {
  Fill(dc, client, theme::kBackground);
  const SelectScope font(dc, font_ ? font_ : GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(dc, TRANSPARENT);
  int top = FirstRowTopPx() - scrollPx_;
  for (const JobListRow& row : rows_) {
    const int height = row.kind == RowKind::Group ? GroupHeightPx() : RowHeightPx();
    const RECT area{client.left, top, client.right, top + height};
    // Rows lying wholly above the header's bottom or below the client are skipped, but their
    // heights still count, so later rows stay in place.
    if (area.bottom > FirstRowTopPx() && area.top < client.bottom) {
      if (row.kind == RowKind::Group) {
        PaintGroup(dc, area, model_.Groups()[row.index]);
      } else {
        PaintEntry(dc, area, model_.Entries()[row.index]);
      }
    }
    top += height;
  }
}

void JobListControl::SetHover(std::optional<std::size_t> entry) {
  // Only a change repaints and calls onHoverEntry, so moving the mouse within one row reports
  // once.
  if (entry == hoverEntry_) return;
  hoverEntry_ = entry;
  InvalidateRect(Handle(), nullptr, FALSE);
  if (onHoverEntry) onHoverEntry(entry);
}

void JobListControl::OnMouseMove(POINT at) {
  // TME_LEAVE fires only once; the flag is cleared on WM_MOUSELEAVE, so the next move arms
  // tracking again.
  if (!trackingLeave_) {
    TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, Handle(), 0};
    trackingLeave_ = TrackMouseEvent(&track) != FALSE;
  }
  const std::optional<JobListRow> row = RowAt(at);
  SetHover(row && row->kind == RowKind::Entry ? std::optional<std::size_t>(row->index) : std::nullopt);
}

void JobListControl::OnLeftDown(POINT at, WPARAM keys) {
  SetFocus(Handle());
  const std::optional<JobListRow> row = RowAt(at);
  if (!row) return;
  if (row->kind == RowKind::Group) {
    // A click on a group toggles it. Refresh rebuilds rows_ so its entries appear or disappear,
    // and both the group callback and the selection callback then run.
    model_.SetCollapsed(row->index, !model_.Groups()[row->index].collapsed);
    Refresh();
    if (onGroupToggled) onGroupToggled(row->index);
    if (onSelectionChanged) onSelectionChanged();
    return;
  }
  const std::size_t entry = row->index;
  // Shift without an anchor falls through to the Ctrl test, or else to a plain click.
  if ((keys & MK_SHIFT) && anchorEntry_) {
    // Every shown entry between the anchor and this one.
    bool inside = false;
    model_.ClearSelection();
    for (const JobListRow& shown : rows_) {
      if (shown.kind != RowKind::Entry) continue;
      const bool edge = shown.index == entry || shown.index == *anchorEntry_;
      if (edge || inside) model_.SetSelected(shown.index, true);
      // The flag flips at each end. With the anchor on entry 2 and a click on entry 5, every entry
      // from 2 to 5 in shown order is selected, whichever of the two comes first. Clicking the
      // anchor itself selects it alone, and the anchor does not move.
      if (edge && entry != *anchorEntry_) inside = !inside;
    }
  } else if (keys & MK_CONTROL) {
    model_.SetSelected(entry, !model_.Entries()[entry].selected);
    anchorEntry_ = entry;
  } else {
    model_.SelectOnly(entry);
    anchorEntry_ = entry;
  }
  InvalidateRect(Handle(), nullptr, FALSE);
  if (onSelectionChanged) onSelectionChanged();
}

void JobListControl::OnContextMenu(LPARAM screenPoint) {
  POINT at{GET_X_LPARAM(screenPoint), GET_Y_LPARAM(screenPoint)};
  // An lParam of -1 is how Windows reports a context menu opened from the keyboard.
  if (screenPoint == -1) {
    // From the keyboard: below the focused entry, or at the list's corner.
    at = {ScaleForDpi(20, Dpi()), FirstRowTopPx()};
    for (std::size_t i = 0; i < rows_.size(); ++i) {
      // If the anchor entry is shown, the menu opens at the bottom edge of its row; otherwise it
      // opens at the top of the rows.
      if (rows_[i].kind == RowKind::Entry && anchorEntry_ == rows_[i].index) at.y = RowTopPx(i) + RowHeightPx();
    }
    ClientToScreen(Handle(), &at);
  } else {
    POINT client = at;
    ScreenToClient(Handle(), &client);
    const std::optional<JobListRow> row = RowAt(client);
    // A right click on an entry outside the selection selects it alone.
    if (row && row->kind == RowKind::Entry && !model_.Entries()[row->index].selected) {
      model_.SelectOnly(row->index);
      anchorEntry_ = row->index;
      InvalidateRect(Handle(), nullptr, FALSE);
      if (onSelectionChanged) onSelectionChanged();
    }
  }
  if (onContextMenu) onContextMenu(at);
}

void JobListControl::MoveFocus(int delta) {
  std::vector<std::size_t> shown;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (rows_[i].kind == RowKind::Entry) shown.push_back(i);
  }
  if (shown.empty()) return;
  // Finds the anchor among the shown entries. Without one, the first shown entry is taken and
  // delta is ignored.
  auto at = std::find_if(shown.begin(), shown.end(), [&](std::size_t i) { return anchorEntry_ == rows_[i].index; });
  std::ptrdiff_t position = at == shown.end() ? 0 : (at - shown.begin()) + delta;
  // Clamping keeps the selection in place at either end: with three shown entries and the anchor
  // on the last one, +1 selects the last one again.
  position = std::clamp<std::ptrdiff_t>(position, 0, static_cast<std::ptrdiff_t>(shown.size()) - 1);
  const std::size_t rowIndex = shown[static_cast<std::size_t>(position)];
  model_.SelectOnly(rows_[rowIndex].index);
  anchorEntry_ = rows_[rowIndex].index;
  EnsureVisible(rowIndex);
  InvalidateRect(Handle(), nullptr, FALSE);
  if (onSelectionChanged) onSelectionChanged();
}

void JobListControl::OnKey(WPARAM key) {
  switch (key) {
    case VK_UP:
      MoveFocus(-1);
      break;
    case VK_DOWN:
      MoveFocus(1);
      break;
    case VK_DELETE:
      if (onDeleteKey) onDeleteKey();
      break;
    case VK_RETURN:
      // Enter reports the anchor entry as if it had been double-clicked.
      if (anchorEntry_ && onDoubleClick) onDoubleClick(*anchorEntry_);
      break;
  }
}

LRESULT JobListControl::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      PaintOffScreen(Handle(), [this](HDC dc, const RECT& client) { Paint(dc, client); });
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_SIZE:
      LayoutHeader();
      // A resize changes the page, so the scroll range and the position are recomputed.
      UpdateScrollBar();
      return 0;
    case WM_SETFONT:
      font_ = reinterpret_cast<HFONT>(wParam);
      MakeFonts();
      LayoutHeader();
      Refresh();
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(font_);
    case WM_LBUTTONDOWN:
      OnLeftDown({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, wParam);
      return 0;
    case WM_LBUTTONDBLCLK: {
      const std::optional<JobListRow> row = RowAt({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      if (row && row->kind == RowKind::Entry) {
        if (onDoubleClick) onDoubleClick(row->index);
      } else {
        // A double click that is not on an entry acts as a second click, so a fast double click on
        // a group toggles it twice.
        OnLeftDown({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, wParam);
      }
      return 0;
    }
    case WM_RBUTTONUP: {
      POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      ClientToScreen(Handle(), &at);
      // Packed like the lParam of WM_CONTEXTMENU, so both messages take the same path.
      OnContextMenu(MAKELPARAM(at.x, at.y));
      return 0;
    }
    case WM_CONTEXTMENU:
      OnContextMenu(lParam);
      return 0;
    case WM_MOUSEMOVE:
      OnMouseMove({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      return 0;
    case WM_MOUSELEAVE:
      trackingLeave_ = false;
      SetHover(std::nullopt);
      return 0;
    case WM_MOUSEWHEEL:
      // One wheel notch of 120 scrolls three rows; rotating upward gives a positive delta and
      // lowers the offset.
      ScrollTo(scrollPx_ - GET_WHEEL_DELTA_WPARAM(wParam) * RowHeightPx() * 3 / WHEEL_DELTA);
      return 0;
    case WM_VSCROLL: {
      SCROLLINFO info{sizeof(info), SIF_ALL, 0, 0, 0, 0, 0};
      GetScrollInfo(Handle(), SB_VERT, &info);
      switch (LOWORD(wParam)) {
        case SB_LINEUP: ScrollTo(scrollPx_ - RowHeightPx()); break;
        case SB_LINEDOWN: ScrollTo(scrollPx_ + RowHeightPx()); break;
        case SB_PAGEUP: ScrollTo(scrollPx_ - static_cast<int>(info.nPage)); break;
        case SB_PAGEDOWN: ScrollTo(scrollPx_ + static_cast<int>(info.nPage)); break;
        case SB_THUMBTRACK:
        // Thumb moves use nTrackPos, which GetScrollInfo read above.
        case SB_THUMBPOSITION: ScrollTo(info.nTrackPos); break;
      }
      return 0;
    }
    case WM_KEYDOWN:
      OnKey(wParam);
      return 0;
    case WM_GETDLGCODE:
      // Asking for arrow keys stops a dialog from using them to move the focus away.
      return DLGC_WANTARROWS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      InvalidateRect(Handle(), nullptr, FALSE);
      return 0;
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHEADERW*>(lParam);
      // Notifications from any other child are left to the default handling.
      if (header->hdr.hwndFrom != header_) break;
      if (header->hdr.code == HDN_ITEMCLICKW && onColumnClick) onColumnClick(header->iItem);
      // Cells follow the header widths, so resizing a column repaints the rows.
      if (header->hdr.code == HDN_ITEMCHANGEDW || header->hdr.code == HDN_TRACKW) {
        InvalidateRect(Handle(), nullptr, FALSE);
      }
      return 0;
    }
  }
  return Control::OnMessage(message, wParam, lParam);
}

}  // namespace mv
