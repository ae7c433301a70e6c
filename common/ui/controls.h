#pragma once
// Thin wrappers of the system controls our windows use, with typed events.
// Each is declared as a member of its Form (see control.h).

#include <functional>
#include <string>

#include "common/ui/control.h"

namespace mv {

// A static text. The mouse passes through it, so a press on a label moves a
// borderless window like a press on the background.
class Label : public Control {
 public:
  using Control::Control;
  bool Create(HWND parent) override;
};

// A check box; `onToggle` gets the new state after a click by the user.
class CheckBox : public Control {
 public:
  using Control::Control;
  bool Create(HWND parent) override;
  bool IsChecked() const;
  void SetChecked(bool checked);
  std::function<void(bool checked)> onToggle;

  void OnCommand(WORD notifyCode) override;

 protected:
  virtual DWORD ButtonStyle() const { return BS_AUTOCHECKBOX; }
};

// Whether a radio button starts a new group of choices.
enum class RadioGroup { Continues, Starts };

// A radio button; among the buttons of one group one is checked at a time.
// `onToggle` gets true when the user chose this button.
class RadioButton : public CheckBox {
 public:
  RadioButton(Form& form, ControlSpec setup, RadioGroup group) : CheckBox(form, std::move(setup)), group_(group) {}

 protected:
  DWORD ButtonStyle() const override;

 private:
  RadioGroup group_;
};

enum class EditKind { SingleLine, MultiLine, Password };

// A text field. Its text is the user's or the program's, never a language
// file's; only its hint is translated. `onChange` follows every change of the
// text.
class Edit : public Control {
 public:
  Edit(Form& form, ControlSpec setup, EditKind kind = EditKind::SingleLine) : Control(form, std::move(setup)), kind_(kind) {}
  bool Create(HWND parent) override;
  void SetReadOnly(bool readOnly);
  std::function<void()> onChange;

  void OnCommand(WORD notifyCode) override;

 protected:
  bool ShowsCaption() const override { return false; }

 private:
  EditKind kind_;
};

enum class ComboKind { DropDownList, Editable };

// A drop-down list. Its items are translated ("Name_Items[i]"); the selection
// stays where it was when items are replaced. `onSelect` follows a choice by
// the user.
class ComboBox : public Control {
 public:
  ComboBox(Form& form, ControlSpec setup, ComboKind kind = ComboKind::DropDownList)
      : Control(form, std::move(setup)), kind_(kind) {}
  bool Create(HWND parent) override;
  void AddItem(const std::wstring& text);
  void Clear();
  int ItemCount() const;
  std::wstring ItemText(int index) const;
  // Replaces one item's text; the selection is kept.
  void SetItemText(int index, const std::wstring& text);
  // -1 when nothing is selected.
  int SelectedIndex() const;
  void Select(int index);
  std::function<void(int index)> onSelect;

  void OnCommand(WORD notifyCode) override;

 protected:
  bool ShowsCaption() const override { return false; }
  void CollectListTexts(std::vector<WindowText>& texts) override;

 private:
  ComboKind kind_;
};

// A progress bar from 0 to a maximum.
class ProgressBar : public Control {
 public:
  using Control::Control;
  bool Create(HWND parent) override;
  void SetMaximum(int maximum);
  int Maximum() const;
  void SetPosition(int position);
  int Position() const;

 protected:
  bool ShowsCaption() const override { return false; }
};

}  // namespace mv
