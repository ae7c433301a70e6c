/*
 * Implements the single-instance handshake: the named mutex decides the role, and the registry
 * values "Handle" and "HandleMsg" carry the first instance's window and a later start's command
 * line.
 */
#include "app/shell/single_instance_win.h"

#include <cstdint>

#include "app/shell/startup_values.h"
#include "common/reg_values.h"

namespace mv {

SingleInstance::SingleInstance() {
  // CreateMutexW returns a handle even when the mutex already exists, so only the last error tells
  // the two roles apart.
  mutex_.Reset(CreateMutexW(nullptr, TRUE, kSingleInstanceMutexName));
  // Read at once: the next call may change the last error.
  if (GetLastError() == ERROR_ALREADY_EXISTS) role_ = InstanceRole::Second;
}

bool HandOverCommandLine(Registry& reg, const std::wstring& commandLine) {
  reg.CreateKey(kProgramKey);
  const RegValues values(reg, kProgramKey);
  const std::optional<std::int32_t> handle = values.Int(kHandleValue);
  if (!handle) return false;
  // The command line is written before the post, so the first instance finds it in "HandleMsg"
  // once the message arrives.
  values.SetText(kHandleMsgValue, commandLine);
  // Window handles are 32-bit values, sign-extended on 64-bit Windows.
  const HWND target = reinterpret_cast<HWND>(static_cast<std::intptr_t>(*handle));
  return PostMessageW(target, kHandOverMessage, 0, 0) != FALSE;
}

bool PublishMainWindow(Registry& reg, HWND mainWindow) {
  // Cut to 32 bits; HandOverCommandLine sign-extends it back.
  const auto handle = static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(mainWindow));
  return RegValues(reg, kProgramKey).SetInt(kHandleValue, handle);
}

std::wstring HandedOverCommandLine(Registry& reg) { return RegValues(reg, kProgramKey).TextOr(kHandleMsgValue); }

void AllowHandOverMessage() {
  using ChangeFilter = BOOL(WINAPI*)(UINT, DWORD);
  const HMODULE user32 = GetModuleHandleW(L"user32.dll");
  if (!user32) return;
  const auto change = reinterpret_cast<ChangeFilter>(
      reinterpret_cast<void (*)()>(GetProcAddress(user32, "ChangeWindowMessageFilter")));
  if (change) change(kHandOverMessage, MSGFLT_ADD);
}

}  // namespace mv
