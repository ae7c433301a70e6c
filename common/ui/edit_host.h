#pragma once
// A control whose window holds a text field of its own. The field fills the
// control (less what a derived control keeps for further children), gets
// the form's font, and its notifications, keys and colour requests reach the
// control first, so a derived field can check what is typed and colour its
// text. The control's window also passes the dialog keys on to the field.

#include <optional>

#include "common/ui/control.h"

namespace mv {

class EditHost : public Control {
 public:
  using Control::Control;
  bool Create(HWND parent) override;

  HWND EditHandle() const { return edit_; }
  std::wstring EditText() const;
  void SetEditText(const std::wstring& text);
  void SetTextColor(COLORREF color);
  COLORREF TextColor() const { return textColor_; }

 protected:
  bool ShowsCaption() const override { return false; }
  // Styles added to the field's (ES_AUTOHSCROLL, WS_TABSTOP).
  virtual DWORD EditStyle() const { return 0; }
  // After the field exists: further children of the control's window.
  virtual bool CreateChildren() { return true; }
  // Places the children in a control of this size; the default lets the field fill it.
  virtual void LayoutChildren(int widthPx, int heightPx);
  // A notification of the field (EN_CHANGE, EN_KILLFOCUS, ...).
  virtual void OnEditNotify(WORD /*notifyCode*/) {}
  // A message to the field before the field handles it; a result ends its handling.
  virtual std::optional<LRESULT> FilterEditMessage(UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/) {
    return std::nullopt;
  }
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  static LRESULT CALLBACK EditProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                        DWORD_PTR self);

  HWND edit_ = nullptr;  // a child of the control's window, destroyed with it
  COLORREF textColor_ = GetSysColor(COLOR_WINDOWTEXT);
};

}  // namespace mv
