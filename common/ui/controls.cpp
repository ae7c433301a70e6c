/*
 * Wraps the system controls. Each Create chooses a window class and its styles, each getter and
 * setter sends a single message, and each OnCommand turns one notification code into its callback.
 */
#include "common/ui/controls.h"

#include <commctrl.h>

namespace mv {

bool Label::Create(HWND parent) { return CreateSystemControl(WC_STATICW, SS_LEFT, 0, parent); }

bool CheckBox::Create(HWND parent) {
  // ButtonStyle is virtual so that RadioButton can reuse this Create with its radio style.
  return CreateSystemControl(WC_BUTTONW, ButtonStyle() | WS_TABSTOP, 0, parent);
}

// An indeterminate state reads as unchecked.
bool CheckBox::IsChecked() const { return SendMessageW(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED; }

void CheckBox::SetChecked(bool checked) {
  SendMessageW(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void CheckBox::OnCommand(WORD notifyCode) {
  // Auto buttons change their state before BN_CLICKED arrives, so IsChecked already gives the new
  // state.
  if (notifyCode == BN_CLICKED && onToggle) onToggle(IsChecked());
}

// An auto radio button clears the other buttons up to the next WS_GROUP, so the first button of
// each group carries it.
DWORD RadioButton::ButtonStyle() const { return BS_AUTORADIOBUTTON | (group_ == RadioGroup::Starts ? WS_GROUP : 0); }

bool Edit::Create(HWND parent) {
  DWORD style = WS_TABSTOP | ES_AUTOHSCROLL;
  // The multi-line style replaces the default, so it drops ES_AUTOHSCROLL and its lines wrap.
  if (kind_ == EditKind::MultiLine) style = WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | ES_WANTRETURN;
  // The kinds are exclusive, so ES_PASSWORD is always added to the single-line style.
  if (kind_ == EditKind::Password) style |= ES_PASSWORD;
  return CreateSystemControl(WC_EDITW, style, WS_EX_CLIENTEDGE, parent);
}

void Edit::SetReadOnly(bool readOnly) { SendMessageW(Handle(), EM_SETREADONLY, readOnly, 0); }

void Edit::OnCommand(WORD notifyCode) {
  if (notifyCode == EN_CHANGE && onChange) onChange();
}

bool ComboBox::Create(HWND parent) {
  // Editable adds a typing field above the list; DropDownList allows only a choice from the list.
  const DWORD kind = kind_ == ComboKind::Editable ? CBS_DROPDOWN | CBS_AUTOHSCROLL : CBS_DROPDOWNLIST;
  // The height of a combo box's window includes its opened list.
  return CreateSystemControl(WC_COMBOBOXW, kind | WS_TABSTOP | WS_VSCROLL, 0, parent);
}

void ComboBox::AddItem(const std::wstring& text) {
  // No CBS_SORT is set, so the item is appended at the end.
  SendMessageW(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void ComboBox::Clear() { SendMessageW(Handle(), CB_RESETCONTENT, 0, 0); }

int ComboBox::ItemCount() const { return static_cast<int>(SendMessageW(Handle(), CB_GETCOUNT, 0, 0)); }

std::wstring ComboBox::ItemText(int index) const {
  const LRESULT length = SendMessageW(Handle(), CB_GETLBTEXTLEN, index, 0);
  // CB_ERR means the index is out of range.
  if (length == CB_ERR) return L"";
  // The extra character is for the terminating null that CB_GETLBTEXT writes; the resize to the
  // returned length drops it.
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  text.resize(static_cast<size_t>(SendMessageW(Handle(), CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()))));
  return text;
}

void ComboBox::SetItemText(int index, const std::wstring& text) {
  // The range is checked because CB_INSERTSTRING with -1 would append instead of replacing.
  if (index < 0 || index >= ItemCount()) return;
  const int selected = SelectedIndex();
  // There is no message that replaces an item, so it is deleted and reinserted. Deleting may clear
  // the selection, so the saved index is restored: with item 2 selected, replacing item 2 leaves
  // item 2 selected.
  SendMessageW(Handle(), CB_DELETESTRING, index, 0);
  SendMessageW(Handle(), CB_INSERTSTRING, index, reinterpret_cast<LPARAM>(text.c_str()));
  Select(selected);
}

int ComboBox::SelectedIndex() const { return static_cast<int>(SendMessageW(Handle(), CB_GETCURSEL, 0, 0)); }

void ComboBox::Select(int index) { SendMessageW(Handle(), CB_SETCURSEL, index, 0); }

void ComboBox::OnCommand(WORD notifyCode) {
  // CB_SETCURSEL sends no CBN_SELCHANGE, so Select never triggers onSelect.
  if (notifyCode == CBN_SELCHANGE && onSelect) onSelect(SelectedIndex());
}

void ComboBox::CollectListTexts(std::vector<WindowText>& texts) {
  for (int i = 0; i < ItemCount(); ++i) {
    // Each setter captures its index i. If the list later shrinks, SetItemText ignores indices
    // that are out of range.
    texts.push_back({WindowTextKey(Name(), kItemsProperty, i), [this, i](const std::wstring& v) { SetItemText(i, v); }});
  }
}

bool ProgressBar::Create(HWND parent) { return CreateSystemControl(PROGRESS_CLASSW, PBS_SMOOTH, 0, parent); }

// The range is 0 to maximum.
void ProgressBar::SetMaximum(int maximum) { SendMessageW(Handle(), PBM_SETRANGE32, 0, maximum); }

// FALSE asks for the high limit.
int ProgressBar::Maximum() const { return static_cast<int>(SendMessageW(Handle(), PBM_GETRANGE, FALSE, 0)); }

void ProgressBar::SetPosition(int position) { SendMessageW(Handle(), PBM_SETPOS, position, 0); }

int ProgressBar::Position() const { return static_cast<int>(SendMessageW(Handle(), PBM_GETPOS, 0, 0)); }

}  // namespace mv
