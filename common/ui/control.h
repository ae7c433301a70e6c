#pragma once
// A child control of a Form. Every control has a component name: the language
// file reaches its texts under that name ("ButtonStart_Caption"). A control is
// declared as a member of its form and registers itself there; the form
// creates the window when it is created itself, places it by its design-time
// rectangle (96 DPI) and anchors, and hands it its command and notification
// messages as typed events.

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "common/dpi_layout.h"
#include "common/ui/window.h"
#include "common/window_texts.h"

namespace mv {

class Form;

struct ControlSpec {
  std::wstring name = {};
  PixelRect design = {};
  std::wstring text = {};
  Anchors anchors = Anchors::TopLeft;
  TextSource textSource = TextSource::LanguageFile;
};

class Control : public Window {
 public:
  Control(Form& form, ControlSpec setup);
  ~Control() override;

  const std::wstring& Name() const { return setup_.name; }
  int Id() const { return id_; }
  const PixelRect& Design() const { return setup_.design; }
  // Moves the control's design-time rectangle; it takes effect at the form's
  // next layout (Form::Relayout).
  void SetDesign(const PixelRect& design) { setup_.design = design; }
  Anchors AnchorSet() const { return setup_.anchors; }

  const std::wstring& Hint() const { return hint_; }
  // Shown by the form's tooltip while the mouse rests on the control.
  void SetHint(const std::wstring& hint);
  void SetEnabled(bool enabled) { EnableWindow(Handle(), enabled); }
  bool IsEnabled() const { return IsWindowEnabled(Handle()) != FALSE; }
  void SetVisible(bool visible) { ShowWindow(Handle(), visible ? SW_SHOW : SW_HIDE); }

  // Creates the window as a child of the form; false on failure.
  virtual bool Create(HWND parent) = 0;
  // The texts a language file may replace: none for a control whose texts
  // the program sets; else the caption (when the control shows one), the
  // hint and the items of list properties.
  void CollectWindowTexts(std::vector<WindowText>& texts);

  // Typed events come from these; the form calls them.
  virtual void OnCommand(WORD /*notifyCode*/) {}
  virtual LRESULT OnNotify(const NMHDR& /*header*/) { return 0; }
  // After creation and after a DPI change, for sizes that are not the rectangle.
  virtual void OnDpiChanged(int /*dpi*/) {}

 protected:
  // Creates a system control with the setup's text and this control's id.
  bool CreateSystemControl(const wchar_t* className, DWORD style, DWORD exStyle, HWND parent);
  // Creates a window of one of our own classes with the setup's text and id.
  bool CreateOwnControl(const wchar_t* className, DWORD style, HWND parent);
  int Dpi() const;
  const std::wstring& InitialText() const { return setup_.text; }

  virtual bool ShowsCaption() const { return true; }
  virtual void CollectListTexts(std::vector<WindowText>& /*texts*/) {}

 private:
  Form& form_;
  ControlSpec setup_;
  int id_;
  std::wstring hint_;
};

}  // namespace mv
