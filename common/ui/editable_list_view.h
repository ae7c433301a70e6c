#pragma once
// A report list whose rows the user may rename in place (F2, or a click on a
// row that is already selected) and whose Delete key is reported. The row
// texts are the program's; it decides what an edit leaves in the list.

#include <functional>
#include <optional>
#include <string>

#include "common/ui/list_view.h"

namespace mv {

class EditableListView : public ListView {
 public:
  EditableListView(Form& form, ControlSpec setup, ListSelection selection)
      : ListView(form, std::move(setup), ListChecks::None, selection) {}
  bool Create(HWND parent) override;

  // Opens the in-place editor on the row, as F2 does; the list must have the focus.
  void EditItem(int item);
  // True while the in-place editor is open.
  bool IsEditing() const;

  // The user ended editing a row with this text (not when the edit was
  // cancelled). True keeps the text in the row; false leaves the row as the
  // handler left it (changed, removed, the list filled anew).
  std::function<bool(int item, const std::wstring& text)> onEdited;
  // Delete was pressed in the list (never while a row is being edited).
  std::function<void()> onDeleteKey;

  LRESULT OnNotify(const NMHDR& header) override;

 private:
  // Notes an Escape in the in-place editor.
  static LRESULT CALLBACK WatchEditor(HWND editor, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                      DWORD_PTR self);
  // The text the editor ended with; nothing when the edit was cancelled.
  std::optional<std::wstring> EndedText(const wchar_t* given) const;

  bool escaped_ = false;
};

}  // namespace mv
