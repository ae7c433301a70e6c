#pragma once
// A window that hosts controls: one of our top-level windows or dialogs. Its
// component name is also its section in the language files ("FormMain").
// Controls declared as members register themselves; CreateForm creates the
// window, then every registered control, places them for the window's DPI
// and hands their messages to them. The form keeps the layout when it is
// resized (anchors) and when it moves to a monitor of another DPI
// (WM_DPICHANGED), and owns the font and the tooltip that shows hints.
//
// A derived form that overrides OnMessage and touches its own members there
// calls DestroyForm() first in its destructor, so that no message reaches it
// while its members are destroyed.

#include <windows.h>

#include <string>
#include <vector>

#include "common/dpi_layout.h"
#include "common/language.h"
#include "common/ui/gdi.h"
#include "common/ui/window.h"

namespace mv {

class Control;
class PopupMenu;

class Form : public Window {
 public:
  Form(std::wstring name, PixelSize designClient);
  ~Form() override;

  const std::wstring& Name() const { return name_; }
  int Dpi() const { return dpi_; }
  HFONT Font() const { return font_.Get(); }
  PixelSize DesignClientSize() const { return designClient_; }
  void Show(int showCommand = SW_SHOW) { ShowWindow(Handle(), showCommand); }

  // A menu whose items are translated together with the window.
  void AddMenu(PopupMenu& menu) { menus_.push_back(&menu); }
  // Replaces the texts of every control (not of those whose texts the
  // program sets) and every added menu from the window's section of the
  // language file; missing keys leave the built-in texts. Returns the
  // number of texts replaced.
  int Translate(LanguageFiles& files, const std::wstring& language);

  // Places every control by its design rectangle and anchors in the
  // current client area.
  void Relayout();

  // Called by Control: Register returns the new control's id.
  int Register(Control& control);
  void Unregister(const Control& control);
  void UpdateHint(const Control& control);

 protected:
  // Creates the window of our form class (or of `className`, for a program's
  // main window that other programs look for) with the scaled design size,
  // then its controls. False on failure.
  bool CreateForm(const std::wstring& title, DWORD style, DWORD exStyle, HWND owner,
                  const wchar_t* className = nullptr);
  void DestroyForm();
  // After the controls exist: fill lists, set states.
  virtual void OnCreated() {}
  // Paints what lies behind the controls; the default fills the client area
  // with the background colour.
  virtual void PaintBackground(HDC dc, const RECT& client);
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  bool CreateControls();
  void ApplyDpi(int dpi);
  Control* FindControl(UINT_PTR id) const;
  LRESULT OnDpiChanged(WPARAM wParam, LPARAM lParam);

  std::wstring name_;
  PixelSize designClient_;
  int dpi_ = kDesignDpi;
  int nextId_ = 1000;
  std::vector<Control*> controls_;
  std::vector<PopupMenu*> menus_;
  UniqueFont font_;
  UniqueBrush background_;
  HWND tooltip_ = nullptr;
};

}  // namespace mv
