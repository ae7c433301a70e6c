#pragma once
// A text field for a whole number typed as text (the mail server's port): it
// lets through only what the rule of digit_input.h allows, for typed keys
// and for pasting (also through the field's context menu). Its text is the
// user's; the language file reaches only its hint.

#include <functional>
#include <string>

#include "common/ui/edit_host.h"

namespace mv {

class DigitField : public EditHost {
 public:
  using EditHost::EditHost;

  std::wstring Value() const { return EditText(); }
  void SetValue(const std::wstring& text) { SetEditText(text); }

 protected:
  std::optional<LRESULT> FilterEditMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  bool ClipboardHoldsInteger() const;
};

}  // namespace mv
