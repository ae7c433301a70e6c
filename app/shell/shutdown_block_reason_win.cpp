/*
 * Wraps the session-end block reason calls of user32.dll, looking each function up by name at
 * every call so the program still runs where they are missing.
 */
#include "app/shell/shutdown_block_reason_win.h"

namespace mv {
namespace {

using CreateReasonFn = BOOL(WINAPI*)(HWND, LPCWSTR);
using DestroyReasonFn = BOOL(WINAPI*)(HWND);

// The named function of user32.dll, or null where the system lacks it.
template <typename Fn>
Fn User32Function(const char* name) {
  const HMODULE user32 = GetModuleHandleW(L"user32.dll");
  // If user32 is not loaded, the result is null, and callers treat that as a missing function.
  if (!user32) return nullptr;
  return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(user32, name)));
}

}  // namespace

bool CreateShutdownBlockReason(HWND window, const std::wstring& reason) {
  const auto create = User32Function<CreateReasonFn>("ShutdownBlockReasonCreate");
  return create && create(window, reason.c_str());
}

bool DestroyShutdownBlockReason(HWND window) {
  const auto destroy = User32Function<DestroyReasonFn>("ShutdownBlockReasonDestroy");
  return destroy && destroy(window);
}

}  // namespace mv
