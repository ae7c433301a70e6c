/*
 * Wraps the system tab control and reads or changes tabs only through its messages, so the control
 * itself holds the tab texts and the selection. When the user changes the tab, OnNotify receives
 * it and passes the new index on to onTabChanged.
 */
#include "common/ui/tab_control.h"

#include <commctrl.h>

namespace mv {

bool TabControl::Create(HWND parent) {
  return CreateSystemControl(WC_TABCONTROLW, WS_TABSTOP | WS_CLIPSIBLINGS, 0, parent);
}

int TabControl::AddTab(const std::wstring& text) {
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  item.pszText = const_cast<wchar_t*>(text.c_str());
  // Inserting at TabCount() puts the tab last. The control returns -1 when the insertion fails.
  return static_cast<int>(SendMessageW(Handle(), TCM_INSERTITEMW, TabCount(), reinterpret_cast<LPARAM>(&item)));
}

int TabControl::TabCount() const { return static_cast<int>(SendMessageW(Handle(), TCM_GETITEMCOUNT, 0, 0)); }

std::wstring TabControl::TabText(int index) const {
  wchar_t buffer[256] = {};
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  item.pszText = buffer;
  item.cchTextMax = static_cast<int>(std::size(buffer));
  // The control copies at most cchTextMax characters, terminator included, into buffer.
  SendMessageW(Handle(), TCM_GETITEMW, index, reinterpret_cast<LPARAM>(&item));
  return item.pszText;
}

void TabControl::SetTabText(int index, const std::wstring& text) {
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  item.pszText = const_cast<wchar_t*>(text.c_str());
  SendMessageW(Handle(), TCM_SETITEMW, index, reinterpret_cast<LPARAM>(&item));
}

int TabControl::SelectedTab() const { return static_cast<int>(SendMessageW(Handle(), TCM_GETCURSEL, 0, 0)); }

// Selecting from code sends no TCN_SELCHANGE, so onTabChanged fires only for the user's changes.
void TabControl::SelectTab(int index) { SendMessageW(Handle(), TCM_SETCURSEL, index, 0); }

LRESULT TabControl::OnNotify(const NMHDR& header) {
  if (header.code == TCN_SELCHANGE && onTabChanged) onTabChanged(SelectedTab());
  return 0;
}

void TabControl::CollectListTexts(std::vector<WindowText>& texts) {
  for (int i = 0; i < TabCount(); ++i) {
    texts.push_back({WindowTextKey(Name(), kTabsProperty, i), [this, i](const std::wstring& v) { SetTabText(i, v); }});
  }
}

}  // namespace mv
