/*
 * Wraps the system report list view. AddColumn records each column's 96-DPI design width in
 * columns_. OnDpiChanged uses those records to rescale the columns, and CollectListTexts uses them
 * to register each heading for translation. ColumnCount counts these records, not the control's
 * own columns. Rows, texts, check states and selection are read and set with list-view messages.
 * OnNotify routes the control's notifications to the optional callbacks, and item changes are
 * split into check changes and selection changes.
 */
#include "common/ui/list_view.h"

#include <commctrl.h>

namespace mv {

namespace {

// The state image of a check box: 1 unchecked, 2 checked.
constexpr UINT kCheckedStateImage = INDEXTOSTATEIMAGEMASK(2);

}  // namespace

bool ListView::Create(HWND parent) {
  DWORD style = LVS_REPORT | LVS_SHOWSELALWAYS | WS_TABSTOP;
  // Only Single adds LVS_SINGLESEL; Multiple keeps the control's default multi-selection.
  if (selection_ == ListSelection::Single) style |= LVS_SINGLESEL;
  if (!CreateSystemControl(WC_LISTVIEWW, style, WS_EX_CLIENTEDGE, parent)) return false;
  DWORD extended = LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER;
  if (checks_ == ListChecks::CheckBoxes) extended |= LVS_EX_CHECKBOXES;
  // The mask equals the value, so these extended styles are switched on and all others are left as
  // they were.
  SendMessageW(Handle(), LVM_SETEXTENDEDLISTVIEWSTYLE, extended, extended);
  return true;
}

int ListView::AddColumn(const std::wstring& caption, int designWidth) {
  LVCOLUMNW column{};
  column.mask = LVCF_TEXT | LVCF_WIDTH;
  column.pszText = const_cast<wchar_t*>(caption.c_str());
  column.cx = ScaleForDpi(designWidth, Dpi());
  // The index is taken before the push, so the first column gets 0 and columns_[index] holds its
  // design width.
  const int index = ColumnCount();
  SendMessageW(Handle(), LVM_INSERTCOLUMNW, index, reinterpret_cast<LPARAM>(&column));
  columns_.push_back(designWidth);
  return index;
}

std::wstring ListView::ColumnCaption(int column) const {
  wchar_t buffer[256] = {};
  LVCOLUMNW info{};
  info.mask = LVCF_TEXT;
  info.pszText = buffer;
  info.cchTextMax = static_cast<int>(std::size(buffer));
  SendMessageW(Handle(), LVM_GETCOLUMNW, column, reinterpret_cast<LPARAM>(&info));
  return info.pszText;
}

void ListView::SetColumnCaption(int column, const std::wstring& caption) {
  LVCOLUMNW info{};
  info.mask = LVCF_TEXT;
  info.pszText = const_cast<wchar_t*>(caption.c_str());
  SendMessageW(Handle(), LVM_SETCOLUMNW, column, reinterpret_cast<LPARAM>(&info));
}

int ListView::ColumnWidth(int column) const {
  return static_cast<int>(SendMessageW(Handle(), LVM_GETCOLUMNWIDTH, column, 0));
}

void ListView::SetColumnWidth(int column, int widthPx) {
  SendMessageW(Handle(), LVM_SETCOLUMNWIDTH, column, MAKELPARAM(widthPx, 0));
}

int ListView::AddItem(const std::wstring& text) {
  LVITEMW item{};
  item.mask = LVIF_TEXT;
  // Setting iItem to the current count appends the row. The returned index is the control's, or -1
  // when insertion fails.
  item.iItem = ItemCount();
  item.pszText = const_cast<wchar_t*>(text.c_str());
  return static_cast<int>(SendMessageW(Handle(), LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
}

void ListView::SetItemText(int item, int column, const std::wstring& text) {
  LVITEMW info{};
  // Column 0 is the row's own text; later columns are its subitems.
  info.iSubItem = column;
  info.pszText = const_cast<wchar_t*>(text.c_str());
  SendMessageW(Handle(), LVM_SETITEMTEXTW, item, reinterpret_cast<LPARAM>(&info));
}

std::wstring ListView::ItemText(int item, int column) const {
  // The message returns the number of characters copied, which trims the string to the text.
  // Longer texts are cut to 1023 characters.
  std::wstring text(1024, L'\0');
  LVITEMW info{};
  info.iSubItem = column;
  info.pszText = text.data();
  info.cchTextMax = static_cast<int>(text.size());
  text.resize(static_cast<size_t>(SendMessageW(Handle(), LVM_GETITEMTEXTW, item, reinterpret_cast<LPARAM>(&info))));
  return text;
}

int ListView::ItemCount() const { return static_cast<int>(SendMessageW(Handle(), LVM_GETITEMCOUNT, 0, 0)); }

void ListView::Clear() { SendMessageW(Handle(), LVM_DELETEALLITEMS, 0, 0); }

bool ListView::IsChecked(int item) const {
  // Only the state-image bits are compared, so selection and focus do not affect the answer. A row
  // with image 0 (no check box) reads as unchecked.
  return (SendMessageW(Handle(), LVM_GETITEMSTATE, item, LVIS_STATEIMAGEMASK) & LVIS_STATEIMAGEMASK) ==
         kCheckedStateImage;
}

void ListView::SetChecked(int item, bool checked) {
  LVITEMW state{};
  state.stateMask = LVIS_STATEIMAGEMASK;
  // Image 2 shows the tick and image 1 the empty box. The change raises LVN_ITEMCHANGED, so
  // onCheckChanged also runs for changes made by the program.
  state.state = INDEXTOSTATEIMAGEMASK(checked ? 2 : 1);
  SendMessageW(Handle(), LVM_SETITEMSTATE, item, reinterpret_cast<LPARAM>(&state));
}

std::vector<int> ListView::SelectedItems() const {
  std::vector<int> selected;
  int item = -1;
  // Starting from -1 finds the first selected row; each later call searches after the last row
  // found, until -1 comes back.
  while ((item = static_cast<int>(SendMessageW(Handle(), LVM_GETNEXTITEM, item, LVNI_SELECTED))) >= 0) {
    selected.push_back(item);
  }
  return selected;
}

void ListView::Select(int item) {
  LVITEMW state{};
  // The mask limits the change to the selection and focus bits of this row.
  state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  state.state = LVIS_SELECTED | LVIS_FOCUSED;
  SendMessageW(Handle(), LVM_SETITEMSTATE, item, reinterpret_cast<LPARAM>(&state));
}

void ListView::OnItemChanged(const NMLISTVIEW& change) {
  if (!(change.uChanged & LVIF_STATE)) return;
  // The XOR keeps only the bits that differ. Example: a tick moving from image 1 to image 2
  // changes the state-image bits.
  const UINT changed = change.uNewState ^ change.uOldState;
  // The first state image arrives when a row is added; it is no change of mind.
  if ((changed & LVIS_STATEIMAGEMASK) && (change.uOldState & LVIS_STATEIMAGEMASK) && onCheckChanged) {
    // The second argument is true only when the new image is 2.
    onCheckChanged(change.iItem, (change.uNewState & LVIS_STATEIMAGEMASK) == kCheckedStateImage);
  }
  // This runs for deselection as well as selection, so moving the selection from one row to
  // another can call it twice.
  if ((changed & LVIS_SELECTED) && onSelectionChanged) onSelectionChanged();
}

LRESULT ListView::OnNotify(const NMHDR& header) {
  switch (header.code) {
    case LVN_ITEMCHANGED:
      // These casts work because each notification structure begins with its NMHDR.
      OnItemChanged(reinterpret_cast<const NMLISTVIEW&>(header));
      break;
    case NM_DBLCLK:
      if (onDoubleClick) onDoubleClick(reinterpret_cast<const NMITEMACTIVATE&>(header).iItem);
      break;
    case LVN_COLUMNCLICK:
      if (onColumnClick) onColumnClick(reinterpret_cast<const NMLISTVIEW&>(header).iSubItem);
      break;
  }
  return 0;
}

void ListView::OnDpiChanged(int dpi) {
  for (int column = 0; column < ColumnCount(); ++column) {
    // Widths are rebuilt from the design widths, so a width the user dragged is replaced on every
    // DPI change.
    SetColumnWidth(column, ScaleForDpi(columns_[static_cast<size_t>(column)], dpi));
  }
}

void ListView::CollectListTexts(std::vector<WindowText>& texts) {
  for (int i = 0; i < ColumnCount(); ++i) {
    // The setter captures `this` and the column index, so it needs the list and that column to
    // still exist when it runs.
    texts.push_back({WindowTextKey(Name(), kColumnCaptionProperty, i),
                     [this, i](const std::wstring& v) { SetColumnCaption(i, v); }});
  }
}

}  // namespace mv
