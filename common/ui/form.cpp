/*
 * Implements the control host. Controls register in construction order and get consecutive ids.
 * WM_CREATE creates each control, adds its hint to one shared tooltip, then applies the window's
 * DPI. WM_COMMAND and WM_NOTIFY are routed to the control found by id. The DPI sets both the font
 * sent to every control and the scale Relayout uses to place each control from its design
 * rectangle and anchors.
 */
#include "common/ui/form.h"

#include <commctrl.h>

#include <algorithm>

#include "common/ui/control.h"
#include "common/ui/popup_menu.h"
#include "common/ui/theme.h"

namespace mv {

namespace {

constexpr wchar_t kFormClass[] = L"MirrovanticaForm";

// The height comes from the theme's point size at this DPI; the returned UniqueFont owns the font.
UniqueFont MakeUiFont(int dpi) {
  return UniqueFont(CreateFontW(FontHeightForDpi(theme::kFontPoints, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                                DEFAULT_PITCH | FF_DONTCARE, theme::kFontFace));
}

TOOLINFOW ToolOf(HWND form, HWND control) {
  TOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  // TTF_IDISHWND makes uId the control's window, and TTF_SUBCLASS lets the tooltip watch that
  // window's mouse messages itself.
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = form;
  tool.uId = reinterpret_cast<UINT_PTR>(control);
  return tool;
}

}  // namespace

Form::Form(std::wstring name, PixelSize designClient)
    : name_(std::move(name)), designClient_(designClient), background_(CreateSolidBrush(theme::kBackground)) {}

Form::~Form() { DestroyForm(); }

void Form::DestroyForm() {
  // Destroying the window sends WM_NCDESTROY while the object still exists, so the controls are
  // detached before the members go.
  if (Handle()) DestroyWindow(Handle());
}

int Form::Translate(LanguageFiles& files, const std::wstring& language) {
  std::vector<WindowText> texts;
  for (Control* control : controls_) control->CollectWindowTexts(texts);
  for (PopupMenu* menu : menus_) menu->CollectWindowTexts(texts);
  return ApplyWindowTexts(files, language, name_, texts);
}

int Form::Register(Control& control) {
  controls_.push_back(&control);
  // Ids follow registration order: the first control gets 1000, the next 1001.
  return nextId_++;
}

void Form::Unregister(const Control& control) { std::erase(controls_, &control); }

void Form::UpdateHint(const Control& control) {
  if (!tooltip_ || !control.Handle()) return;
  // The query gets no text buffer: it would copy the old text into it.
  TOOLINFOW query = ToolOf(Handle(), control.Handle());
  // Asks whether the control already has a tool: if so its text is replaced, otherwise a new tool
  // is added.
  const bool known = SendMessageW(tooltip_, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&query)) != 0;
  TOOLINFOW tool = ToolOf(Handle(), control.Handle());
  std::wstring hint = control.Hint();
  tool.lpszText = hint.data();
  SendMessageW(tooltip_, known ? TTM_UPDATETIPTEXTW : TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

bool Form::CreateForm(const std::wstring& title, DWORD style, DWORD exStyle, HWND owner, const wchar_t* className) {
  INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES | ICC_TAB_CLASSES |
                                            ICC_PROGRESS_CLASS | ICC_BAR_CLASSES};
  InitCommonControlsEx(&icc);
  const wchar_t* windowClass = className ? className : kFormClass;
  if (!RegisterClassOnce({.name = windowClass, .style = CS_DBLCLKS})) return false;
  if (!CreateOwnClass(windowClass, exStyle, style, title, owner, nullptr)) return false;
  // The design client size is scaled to dpi_, and AdjustWindowRectEx grows it to the frame size
  // that yields that client area.
  const PixelSize size = ScaleForDpi(designClient_, dpi_);
  RECT frame{0, 0, size.width, size.height};
  AdjustWindowRectEx(&frame, style, FALSE, exStyle);
  SetWindowPos(Handle(), nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  Relayout();
  return true;
}

bool Form::CreateControls() {
  // The tooltip exists before any control, so UpdateHint can add each control's hint as that
  // control is created.
  tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, 0, 0,
                             0, 0, Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
  for (Control* control : controls_) {
    if (!control->Create(Handle())) return false;
    UpdateHint(*control);
  }
  // Font and DPI are applied only after every control exists, since ApplyDpi sends WM_SETFONT to
  // each control's window.
  ApplyDpi(static_cast<int>(GetDpiForWindow(Handle())));
  OnCreated();
  return true;
}

void Form::ApplyDpi(int dpi) {
  dpi_ = dpi > 0 ? dpi : kDesignDpi;
  font_ = MakeUiFont(dpi_);
  if (tooltip_) SendMessageW(tooltip_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), FALSE);
  for (Control* control : controls_) {
    SendMessageW(control->Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), TRUE);
    control->OnDpiChanged(dpi_);
  }
}

void Form::Relayout() {
  RECT client{};
  GetClientRect(Handle(), &client);
  const PixelSize actual{client.right, client.bottom};
  for (Control* control : controls_) {
    const PixelRect r = PlaceAnchored(control->Design(), designClient_, actual, dpi_, control->AnchorSet());
    SetWindowPos(control->Handle(), nullptr, r.left, r.top, r.width, r.height, SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

Control* Form::FindControl(UINT_PTR id) const {
  const auto found =
      std::find_if(controls_.begin(), controls_.end(), [id](Control* c) { return static_cast<UINT_PTR>(c->Id()) == id; });
  return found == controls_.end() ? nullptr : *found;
}

LRESULT Form::OnDpiChanged(WPARAM wParam, LPARAM lParam) {
  // The new DPI is in the high word of wParam; lParam points to the window rectangle the system
  // suggests for it.
  ApplyDpi(HIWORD(wParam));
  const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
  SetWindowPos(Handle(), nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
               suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
  Relayout();
  return 0;
}

void Form::PaintBackground(HDC dc, const RECT& client) { FillRect(dc, &client, background_.Get()); }

LRESULT Form::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      return CreateControls() ? 0 : -1;
    case WM_SIZE:
      Relayout();
      return 0;
    case WM_DPICHANGED:
      return OnDpiChanged(wParam, lParam);
    case WM_COMMAND:
      // Only commands from a control, whose window is in lParam, are routed; menu and accelerator
      // commands carry no lParam.
      if (Control* control = lParam ? FindControl(LOWORD(wParam)) : nullptr) control->OnCommand(HIWORD(wParam));
      return 0;
    case WM_NOTIFY: {
      const NMHDR& header = *reinterpret_cast<const NMHDR*>(lParam);
      Control* control = FindControl(header.idFrom);
      // The sender's window must match too, so a notification from another window with the same id
      // is answered with 0.
      return control && control->Handle() == header.hwndFrom ? control->OnNotify(header) : 0;
    }
    case WM_ERASEBKGND: {
      RECT client{};
      GetClientRect(Handle(), &client);
      PaintBackground(reinterpret_cast<HDC>(wParam), client);
      return 1;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      SetTextColor(reinterpret_cast<HDC>(wParam), theme::kText);
      SetBkColor(reinterpret_cast<HDC>(wParam), theme::kBackground);
      // The returned brush paints the static's or button's background; it belongs to the form, and
      // the control does not delete it.
      return reinterpret_cast<LRESULT>(background_.Get());
    case WM_NCDESTROY:
      for (Control* control : controls_) control->Detach();
      tooltip_ = nullptr;
      break;
  }
  return Window::OnMessage(message, wParam, lParam);
}

}  // namespace mv
