#include "common/ui/modeless_dialog_keys.h"

namespace mv {

namespace {

// The window whose keys the thread's hook handles.
thread_local HWND t_dialog = nullptr;

}  // namespace

bool ModelessDialogKeys::On(HWND dialog) {
  t_dialog = dialog;
  if (!hook_) hook_ = SetWindowsHookExW(WH_GETMESSAGE, &OnMessageRetrieved, nullptr, GetCurrentThreadId());
  return hook_ != nullptr;
}

void ModelessDialogKeys::Off() {
  if (hook_) UnhookWindowsHookEx(hook_);
  hook_ = nullptr;
  t_dialog = nullptr;
}

LRESULT CALLBACK ModelessDialogKeys::OnMessageRetrieved(int code, WPARAM removal, LPARAM message) {
  auto* msg = reinterpret_cast<MSG*>(message);
  // Only keys taken off the queue, so that a message that is only looked at
  // is not handled twice.
  if (code == HC_ACTION && removal == PM_REMOVE && t_dialog && msg->message >= WM_KEYFIRST &&
      msg->message <= WM_KEYLAST && (msg->hwnd == t_dialog || IsChild(t_dialog, msg->hwnd)) &&
      IsDialogMessageW(t_dialog, msg)) {
    // Handled: the loop that took it gets a message that does nothing.
    msg->message = WM_NULL;
  }
  return CallNextHookEx(nullptr, code, removal, message);
}

}  // namespace mv
