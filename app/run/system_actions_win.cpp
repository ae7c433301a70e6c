/*
 * Implements the system actions with Win32 calls. Program starts go through the shared RunProgram
 * helper with the shell's open verb. The mail window is found by its window class and closed with
 * a posted WM_CLOSE, and its start command is read from two registry keys tried in order.
 * Processes come from a tool-help snapshot, with each path resolved through a process handle.
 * Restart, power-off and standby use the shutdown privilege and the power library; the only state
 * kept is the cached standby function pointer.
 */
#include "app/run/system_actions_win.h"

#include <windows.h>
#include <tlhelp32.h>

#include "app/fs/path_system_win.h"
#include "common/file_exists_win.h"
#include "common/handles_win.h"
#include "common/run_program_win.h"

namespace mv {

namespace {

constexpr wchar_t kOutlookWindowClass[] = L"rctrl_renwnd32";
constexpr wchar_t kOutlookCommandKey[] = L"outlook\\shell\\open\\command";
constexpr wchar_t kOutlookAppPathKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\OUTLOOK.EXE";
constexpr wchar_t kMessageTitle[] = L"Mirrovantica";

using SetSuspendStateFn = BOOLEAN(WINAPI*)(BOOLEAN hibernate, BOOLEAN force, BOOLEAN wakeEventsDisabled);

// The default value of an open key; empty when it cannot be read.
std::wstring DefaultValue(HKEY key) {
  // RegGetValueW is called twice: first with a null buffer, which only reports the size in bytes
  // including the terminating null, then with a buffer of that size; RRF_NOEXPAND lets
  // REG_EXPAND_SZ text be read without expanding its variables.
  DWORD bytes = 0;
  if (RegGetValueW(key, nullptr, nullptr, RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND, nullptr, nullptr,
                   &bytes) != ERROR_SUCCESS) {
    return {};
  }
  // The size is in bytes, so dividing by sizeof(wchar_t) gives characters; for example, 40 bytes
  // give 20 wide characters, the last of them the terminator.
  std::wstring text(bytes / sizeof(wchar_t), L'\0');
  if (RegGetValueW(key, nullptr, nullptr, RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND, nullptr, text.data(),
                   &bytes) != ERROR_SUCCESS) {
    return {};
  }
  // Cuts the text at the first null so the terminator the registry wrote does not remain inside
  // the returned string.
  text.resize(wcsnlen(text.c_str(), text.size()));
  return text;
}

// The default value of a key when the key can be opened.
std::optional<std::wstring> DefaultValueOfKey(HKEY root, const wchar_t* path) {
  UniqueRegKey key;
  // A key that cannot be opened gives nullopt, while an opened key whose default value cannot be
  // read gives an empty string; OutlookStartCommand falls back to the second key only on nullopt.
  if (RegOpenKeyExW(root, path, 0, KEY_READ, key.Receive()) != ERROR_SUCCESS) return std::nullopt;
  return DefaultValue(key.Get());
}

std::wstring ProcessPath(const PROCESSENTRY32W& entry) {
  // PROCESS_QUERY_LIMITED_INFORMATION is the access QueryFullProcessImageNameW needs; a process
  // that refuses it falls through to the snapshot's name.
  const UniqueKernelHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ProcessID));
  if (process) {
    // On input, size is the buffer's capacity in characters; on output, it is the number of
    // characters written, without the terminator.
    wchar_t path[MAX_PATH * 4];
    DWORD size = static_cast<DWORD>(std::size(path));
    if (QueryFullProcessImageNameW(process.Get(), 0, path, &size)) return std::wstring(path, size);
  }
  // Only the executable's file name from the snapshot is available here, so in this case the
  // result is not a full path.
  return entry.szExeFile;
}

bool EnableShutdownPrivilege() {
  UniqueKernelHandle token;
  // The shutdown privilege must be enabled in this process's token before ExitWindowsEx can
  // restart or power off.
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, token.Receive())) return false;
  TOKEN_PRIVILEGES privileges{};
  if (!LookupPrivilegeValueW(nullptr, SE_SHUTDOWN_NAME, &privileges.Privileges[0].Luid)) return false;
  privileges.PrivilegeCount = 1;
  privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
  return AdjustTokenPrivileges(token.Get(), FALSE, &privileges, 0, nullptr, nullptr) != FALSE;
}

// Looked up at the first standby; nothing when the system has no such function.
SetSuspendStateFn SuspendFunction() {
  // The static local is initialized once, on the first call, and later calls return the cached
  // pointer, which stays null when the library or the export is missing.
  static const SetSuspendStateFn function = [] {
    HMODULE module = GetModuleHandleW(L"POWRPROF.dll");
    // A module loaded here is never freed, so the cached pointer stays valid for the life of the
    // process.
    if (!module) module = LoadLibraryW(L"POWRPROF.dll");
    if (!module) return SetSuspendStateFn{};
    return reinterpret_cast<SetSuspendStateFn>(reinterpret_cast<void*>(GetProcAddress(module, "SetSuspendState")));
  }();
  return function;
}

}  // namespace

bool Win32SystemActions::FileExists(const std::wstring& path) { return mv::FileExists(path); }

void Win32SystemActions::StartProgram(const std::wstring& file, const std::wstring& params) {
  RunProgram(L"open", file, params, L"", SW_SHOWNORMAL, ProgramWait::NoWait);
}

void Win32SystemActions::RunProgramAndWait(const std::wstring& file, const std::wstring& params,
                                           const std::function<void()>& processMessages) {
  RunProgram(L"open", file, params, L"", SW_SHOWNORMAL, ProgramWait::UntilEnded, processMessages);
}

void Win32SystemActions::RequestOutlookClose() {
  // Only the first top-level window of that class gets the message; it is posted, so this returns
  // without waiting for the window to close.
  if (HWND outlook = FindWindowW(kOutlookWindowClass, nullptr)) PostMessageW(outlook, WM_CLOSE, 0, 0);
}

bool Win32SystemActions::OutlookWindowExists() { return FindWindowW(kOutlookWindowClass, nullptr) != nullptr; }

std::optional<std::wstring> Win32SystemActions::OutlookStartCommand() {
  // The file-type registration wins whenever its key opens, even if its value is empty.
  if (auto command = DefaultValueOfKey(HKEY_CLASSES_ROOT, kOutlookCommandKey)) return command;
  return DefaultValueOfKey(HKEY_LOCAL_MACHINE, kOutlookAppPathKey);
}

std::wstring Win32SystemActions::LongPath(const std::wstring& path) { return LongPathFormOf(path); }

std::vector<RunningProcess> Win32SystemActions::Processes() {
  std::vector<RunningProcess> processes;
  // The snapshot lists the processes present at this moment; when it cannot be taken, the list is
  // empty.
  const UniqueFileHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  if (!snapshot) return processes;
  PROCESSENTRY32W entry{};
  // dwSize must be set before Process32FirstW, or the call fails.
  entry.dwSize = sizeof(entry);
  for (BOOL more = Process32FirstW(snapshot.Get(), &entry); more; more = Process32NextW(snapshot.Get(), &entry)) {
    processes.push_back({.id = entry.th32ProcessID, .path = ProcessPath(entry)});
  }
  return processes;
}

// The thread starts at the process-exit entry of kernel32, which lies at the
// same address in every process of the same kind, so the process ends as it
// would by its own call.
void Win32SystemActions::AskProcessToEnd(std::uint32_t id, std::uint32_t waitMs) {
  // These are the rights CreateRemoteThread needs in the target, plus SYNCHRONIZE for the wait; a
  // process that refuses them is left alone.
  const UniqueKernelHandle process(OpenProcess(PROCESS_CREATE_THREAD | PROCESS_QUERY_INFORMATION |
                                                   PROCESS_VM_OPERATION | PROCESS_VM_WRITE | PROCESS_VM_READ |
                                                   SYNCHRONIZE,
                                               FALSE, id));
  if (!process) return;
  // The start routine is looked up in this process's kernel32; the thread gets a null argument, so
  // the target ends with exit code 0.
  const auto exitEntry = reinterpret_cast<LPTHREAD_START_ROUTINE>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "ExitProcess")));
  if (!exitEntry) return;
  const UniqueKernelHandle thread(CreateRemoteThread(process.Get(), nullptr, 0, exitEntry, nullptr, 0, nullptr));
  // Waits only when the thread was created; a process still running after waitMs is left as it is,
  // and both handles close when the method returns.
  if (thread) WaitForSingleObject(process.Get(), waitMs);
}

void Win32SystemActions::TerminateProcess(std::uint32_t id) {
  const UniqueKernelHandle process(OpenProcess(PROCESS_TERMINATE, FALSE, id));
  // A process that cannot be opened for termination is skipped without notice.
  if (process) ::TerminateProcess(process.Get(), 0);
}

MessageAnswer Win32SystemActions::ShowMessage(const std::wstring& text, MessageButtons buttons) {
  // Only OkCancel adds a Cancel button; any result other than IDCANCEL counts as Ok.
  const UINT style = MB_ICONWARNING | MB_SYSTEMMODAL | (buttons == MessageButtons::OkCancel ? MB_OKCANCEL : MB_OK);
  return MessageBoxW(nullptr, text.c_str(), kMessageTitle, style) == IDCANCEL ? MessageAnswer::Cancel
                                                                               : MessageAnswer::Ok;
}

bool Win32SystemActions::MyExitWindows(WindowsExit exit) {
  // The privilege result is not checked; without the privilege, ExitWindowsEx fails and false is
  // returned. EWX_FORCEIFHUNG forces only programs that do not respond.
  EnableShutdownPrivilege();
  const UINT how = (exit == WindowsExit::Restart ? EWX_REBOOT : EWX_POWEROFF) | EWX_FORCEIFHUNG;
  return ExitWindowsEx(how, 0) != FALSE;
}

void Win32SystemActions::Standby() {
  // Arguments: no hibernation, no force, and wake events not disabled; nothing happens when the
  // function is missing.
  if (const SetSuspendStateFn suspend = SuspendFunction()) suspend(FALSE, FALSE, FALSE);
}

}  // namespace mv
