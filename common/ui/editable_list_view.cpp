/*
 * Adds in-place label editing to ListView. On LVN_BEGINLABELEDITW the editor is subclassed to note
 * an Escape. On LVN_ENDLABELEDITW, EndedText tells a cancel from an edit to empty text, and
 * onEdited then decides whether the row keeps the text. Delete reaches onDeleteKey only while no
 * editor is open.
 */
#include "common/ui/editable_list_view.h"

#include <commctrl.h>

namespace mv {

namespace {

constexpr UINT_PTR kEditorWatchId = 1;

}  // namespace

bool EditableListView::Create(HWND parent) {
  if (!ListView::Create(parent)) return false;
  // LVS_EDITLABELS is added to the created window's style; without it the list opens no in-place
  // editor, for F2 or for LVM_EDITLABELW.
  SetWindowLongPtrW(Handle(), GWL_STYLE, GetWindowLongPtrW(Handle(), GWL_STYLE) | LVS_EDITLABELS);
  return true;
}

void EditableListView::EditItem(int item) { SendMessageW(Handle(), LVM_EDITLABELW, item, 0); }

bool EditableListView::IsEditing() const { return SendMessageW(Handle(), LVM_GETEDITCONTROL, 0, 0) != 0; }

LRESULT CALLBACK EditableListView::WatchEditor(HWND editor, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                               DWORD_PTR self) {
  // Escape is caught both as a key press and as its character.
  if ((message == WM_KEYDOWN && wParam == VK_ESCAPE) || (message == WM_CHAR && wParam == VK_ESCAPE)) {
    reinterpret_cast<EditableListView*>(self)->escaped_ = true;
  }
  if (message == WM_NCDESTROY) RemoveWindowSubclass(editor, &WatchEditor, id);
  return DefSubclassProc(editor, message, wParam, lParam);
}

std::optional<std::wstring> EditableListView::EndedText(const wchar_t* given) const {
  if (given) return std::wstring(given);
  // No text means a cancelled edit, but some list views also give none for an
  // emptied field. The editor still exists here: an empty field that was not
  // left with Escape is an edit to nothing.
  const auto editor = reinterpret_cast<HWND>(SendMessageW(Handle(), LVM_GETEDITCONTROL, 0, 0));
  if (escaped_ || !editor || GetWindowTextLengthW(editor) > 0) return std::nullopt;
  return std::wstring();
}

LRESULT EditableListView::OnNotify(const NMHDR& header) {
  switch (header.code) {
    case LVN_BEGINLABELEDITW:
      // Reset for every new edit, so an Escape from an earlier edit does not mark this one
      // cancelled.
      escaped_ = false;
      if (const auto editor = reinterpret_cast<HWND>(SendMessageW(Handle(), LVM_GETEDITCONTROL, 0, 0))) {
        SetWindowSubclass(editor, &WatchEditor, kEditorWatchId, reinterpret_cast<DWORD_PTR>(this));
      }
      // FALSE lets the edit begin.
      return FALSE;
    case LVN_ENDLABELEDITW: {
      const LVITEMW& item = reinterpret_cast<const NMLVDISPINFOW&>(header).item;
      const std::optional<std::wstring> text = EndedText(item.pszText);
      // On a cancel, FALSE leaves the row's text unchanged; without a handler every accepted text
      // is kept.
      if (!text) return FALSE;
      return onEdited ? onEdited(item.iItem, *text) : TRUE;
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
