/*
 * Wraps the system hotkey control, whose window class is registered just before creation. The
 * value is read and written with HKM_ messages.
 */
#include "common/ui/hotkey_field.h"

#include <commctrl.h>

namespace mv {

bool HotkeyField::Create(HWND parent) {
  INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_HOTKEY_CLASS};
  InitCommonControlsEx(&icc);
  return CreateSystemControl(HOTKEY_CLASSW, WS_TABSTOP, WS_EX_CLIENTEDGE, parent);
}

WORD HotkeyField::Value() const { return LOWORD(SendMessageW(Handle(), HKM_GETHOTKEY, 0, 0)); }

void HotkeyField::SetValue(WORD value) { SendMessageW(Handle(), HKM_SETHOTKEY, value, 0); }

}  // namespace mv
