#pragma once
// A clock-time field that always shows the form "hh:mm": typing a digit
// overwrites the next position (the colon is skipped), Backspace and Delete
// turn digits back into blanks ("_"), other characters are refused, and a
// paste types its digits. A field can be marked as wrong: its text turns red
// until the user types in it again.

#include <functional>
#include <string>

#include "common/ui/edit_host.h"

namespace mv {

// The blank that stands for a digit not yet typed.
inline constexpr wchar_t kTimeFieldBlank = L'_';

class TimeField : public EditHost {
 public:
  using EditHost::EditHost;

  // Shows `text` in the field's form: a character that is not a digit in
  // an hour or minute position becomes a blank. Leaves the mark alone.
  void SetValue(const std::wstring& text);
  // The text as shown, five characters.
  std::wstring Value() const { return EditText(); }
  void SetMarked(bool marked);
  bool IsMarked() const { return marked_; }

  // The user changed the text (the mark is already gone).
  std::function<void()> onChange;
  // The field lost the keyboard focus.
  std::function<void()> onLeave;

 protected:
  DWORD EditStyle() const override { return ES_CENTER; }
  void OnEditNotify(WORD notifyCode) override;
  std::optional<LRESULT> FilterEditMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void TypeDigit(wchar_t digit);
  void Blank(bool backwards);
  void Paste();
  void ApplyUserEdit(const std::wstring& text, int caret);
  DWORD Selection() const;

  bool marked_ = false;
};

}  // namespace mv
