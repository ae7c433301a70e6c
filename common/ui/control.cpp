/*
 * A control registers with its form on construction and unregisters on destruction. The id it
 * receives is passed as the child-window id, so the form can route command and notification
 * messages back to it. Text collection yields key and setter pairs that a language file can fill.
 */
#include "common/ui/control.h"

#include "common/ui/form.h"

namespace mv {

// id_ is declared after form_, so form_ is bound before Register runs.
Control::Control(Form& form, ControlSpec setup) : form_(form), setup_(std::move(setup)), id_(form.Register(*this)) {}

Control::~Control() { form_.Unregister(*this); }

void Control::SetHint(const std::wstring& hint) {
  hint_ = hint;
  form_.UpdateHint(*this);
}

void Control::CollectWindowTexts(std::vector<WindowText>& texts) {
  // A program-set control offers no texts at all, not even its hint.
  if (setup_.textSource == TextSource::Program) return;
  if (ShowsCaption()) {
    // The setters capture this, so a collected list must not be used after the control is
    // destroyed.
    texts.push_back({WindowTextKey(Name(), kCaptionProperty), [this](const std::wstring& v) { SetText(v); }});
  }
  texts.push_back({WindowTextKey(Name(), kHintProperty), [this](const std::wstring& v) { SetHint(v); }});
  CollectListTexts(texts);
}

bool Control::CreateSystemControl(const wchar_t* className, DWORD style, DWORD exStyle, HWND parent) {
  // WS_CHILD and WS_VISIBLE are always added; child windows take their id through the menu handle
  // parameter.
  return CreateSystemClass(className, exStyle, WS_CHILD | WS_VISIBLE | style, setup_.text, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id_)));
}

bool Control::CreateOwnControl(const wchar_t* className, DWORD style, HWND parent) {
  return CreateOwnClass(className, 0, WS_CHILD | WS_VISIBLE | style, setup_.text, parent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id_)));
}

int Control::Dpi() const { return form_.Dpi(); }

}  // namespace mv
