#include "common/ui/editable_list_view.h"

#include <commctrl.h>

namespace mv {

bool EditableListView::Create(HWND parent) {
  if (!ListView::Create(parent)) return false;
  SetWindowLongPtrW(Handle(), GWL_STYLE, GetWindowLongPtrW(Handle(), GWL_STYLE) | LVS_EDITLABELS);
  return true;
}

void EditableListView::EditItem(int item) { SendMessageW(Handle(), LVM_EDITLABELW, item, 0); }

bool EditableListView::IsEditing() const { return SendMessageW(Handle(), LVM_GETEDITCONTROL, 0, 0) != 0; }

LRESULT EditableListView::OnNotify(const NMHDR& header) {
  switch (header.code) {
    case LVN_ENDLABELEDITW: {
      const LVITEMW& item = reinterpret_cast<const NMLVDISPINFOW&>(header).item;
      // No text: the user cancelled the edit.
      if (!item.pszText) return FALSE;
      return onEdited ? onEdited(item.iItem, item.pszText) : TRUE;
    }
    case LVN_KEYDOWN:
      if (reinterpret_cast<const NMLVKEYDOWN&>(header).wVKey == VK_DELETE && !IsEditing() && onDeleteKey) {
        onDeleteKey();
      }
      return 0;
  }
  return ListView::OnNotify(header);
}

}  // namespace mv
