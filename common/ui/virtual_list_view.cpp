/*
 * Turns a report list with LVS_OWNERDATA into a view over the program's data. The list keeps only
 * a row count and the selection, and asks for each drawn row's text, check image and colours.
 * FillDisplayInfo and CustomDraw answer these requests from textOf, checkOf and colorsOf.
 * ToggleRow handles check boxes: it reports the toggle to onCheckToggled and redraws the row so
 * that checkOf is asked again. Selection changes of single rows and of ranges both end in
 * onRowSelection.
 */
#include "common/ui/virtual_list_view.h"

#include <commctrl.h>

#include <algorithm>

namespace mv {

namespace {

// Images 1 and 2 are the unchecked and checked boxes of LVS_EX_CHECKBOXES. Image 0 leaves a row
// without a box.
UINT StateImageOf(RowCheck check) {
  switch (check) {
    case RowCheck::Unchecked:
      return INDEXTOSTATEIMAGEMASK(1);
    case RowCheck::Checked:
      return INDEXTOSTATEIMAGEMASK(2);
    case RowCheck::None:
      break;
  }
  return 0;
}

}  // namespace

bool VirtualListView::Create(HWND parent) {
  if (!CreateSystemControl(WC_LISTVIEWW, LVS_REPORT | LVS_SHOWSELALWAYS | LVS_OWNERDATA | WS_TABSTOP,
                           WS_EX_CLIENTEDGE, parent)) {
    return false;
  }
  DWORD extended = LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER;
  if (checks_ == ListChecks::CheckBoxes) extended |= LVS_EX_CHECKBOXES;
  SendMessageW(Handle(), LVM_SETEXTENDEDLISTVIEWSTYLE, extended, extended);
  // The check boxes are the program's: the list asks for them with the texts.
  SendMessageW(Handle(), LVM_SETCALLBACKMASK, LVIS_STATEIMAGEMASK, 0);
  return true;
}

void VirtualListView::SetRowCount(int rows) {
  // Row -1 deselects every row before the count changes, so no selection outlives the old rows.
  SetRowSelected(-1, false);
  SendMessageW(Handle(), LVM_SETITEMCOUNT, rows, 0);
  InvalidateRect(Handle(), nullptr, TRUE);
}

void VirtualListView::RedrawRows(int first, int last) {
  SendMessageW(Handle(), LVM_REDRAWITEMS, first, last);
}

bool VirtualListView::IsRowSelected(int row) const {
  return (SendMessageW(Handle(), LVM_GETITEMSTATE, row, LVIS_SELECTED) & LVIS_SELECTED) != 0;
}

void VirtualListView::SetRowSelected(int row, bool selected) {
  LVITEMW state{};
  state.stateMask = LVIS_SELECTED;
  state.state = selected ? LVIS_SELECTED : 0;
  SendMessageW(Handle(), LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&state));
}

void VirtualListView::FillDisplayInfo(LVITEMW& item) {
  if ((item.mask & LVIF_TEXT) && item.pszText && item.cchTextMax > 0) {
    textBuffer_ = textOf ? textOf(item.iItem, item.iSubItem) : std::wstring();
    // The list's buffer holds cchTextMax characters including the terminator. With 260, a text of
    // 300 characters is cut to 259.
    const std::size_t count = std::min(textBuffer_.size(), static_cast<std::size_t>(item.cchTextMax - 1));
    std::copy_n(textBuffer_.c_str(), count, item.pszText);
    item.pszText[count] = L'\0';
  }
  if ((item.mask & LVIF_STATE) && (item.stateMask & LVIS_STATEIMAGEMASK) && item.iSubItem == 0) {
    const RowCheck check = checks_ == ListChecks::CheckBoxes && checkOf ? checkOf(item.iItem) : RowCheck::None;
    // Only the state-image bits are replaced, and sub-items never get a box.
    item.state = (item.state & ~LVIS_STATEIMAGEMASK) | StateImageOf(check);
  }
}

LRESULT VirtualListView::CustomDraw(NMLVCUSTOMDRAW& draw) {
  switch (draw.nmcd.dwDrawStage) {
    case CDDS_PREPAINT:
      // This asks for one CDDS_ITEMPREPAINT per row, where dwItemSpec is the row index.
      return CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT:
      if (colorsOf) {
        if (const std::optional<RowColors> colors = colorsOf(static_cast<int>(draw.nmcd.dwItemSpec))) {
          draw.clrText = colors->text;
          draw.clrTextBk = colors->background;
        }
      }
      return CDRF_DODEFAULT;
  }
  return CDRF_DODEFAULT;
}

void VirtualListView::ToggleRow(int row) {
  // Rows for which checkOf gives None have no box and are not toggled. A negative row, such as the
  // -1 for no focused row, is ignored as well.
  if (row < 0 || checks_ != ListChecks::CheckBoxes || !checkOf || checkOf(row) == RowCheck::None) return;
  if (onCheckToggled) onCheckToggled(row);
  // The list stores no check state, so it must draw the row again to ask checkOf for the new one.
  RedrawRows(row, row);
}

void VirtualListView::ToggleAt(POINT clientPoint) {
  LVHITTESTINFO hit{};
  hit.pt = clientPoint;
  const int row = static_cast<int>(SendMessageW(Handle(), LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
  // Only a hit on the check box image toggles; clicks elsewhere just select.
  if (row >= 0 && (hit.flags & LVHT_ONITEMSTATEICON)) ToggleRow(row);
}

LRESULT VirtualListView::OnNotify(const NMHDR& header) {
  switch (header.code) {
    case LVN_GETDISPINFOW:
      FillDisplayInfo(reinterpret_cast<NMLVDISPINFOW&>(const_cast<NMHDR&>(header)).item);
      return 0;
    case NM_CUSTOMDRAW:
      return CustomDraw(reinterpret_cast<NMLVCUSTOMDRAW&>(const_cast<NMHDR&>(header)));
    case NM_CLICK:
    case NM_DBLCLK:
      ToggleAt(reinterpret_cast<const NMITEMACTIVATE&>(header).ptAction);
      return 0;
    case LVN_KEYDOWN:
      if (reinterpret_cast<const NMLVKEYDOWN&>(header).wVKey == VK_SPACE) {
        ToggleRow(static_cast<int>(SendMessageW(Handle(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED)));
      }
      return 0;
    case LVN_ITEMCHANGED: {
      const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
      if ((change.uChanged & LVIF_STATE) && ((change.uNewState ^ change.uOldState) & LVIS_SELECTED) && onRowSelection) {
        // A single row changed, so first and last are the same index.
        onRowSelection(change.iItem, change.iItem, (change.uNewState & LVIS_SELECTED) != 0);
      }
      return 0;
    }
    case LVN_ODSTATECHANGED: {
      const auto& change = reinterpret_cast<const NMLVODSTATECHANGE&>(header);
      if (((change.uNewState ^ change.uOldState) & LVIS_SELECTED) && onRowSelection) {
        // With owner data, a range such as a Shift-click selection arrives here as one
        // notification instead of row by row.
        onRowSelection(change.iFrom, change.iTo, (change.uNewState & LVIS_SELECTED) != 0);
      }
      return 0;
    }
  }
  return ListView::OnNotify(header);
}

}  // namespace mv
