#pragma once
// Everything a job's actions do to the system outside the run: starting
// programs, closing and starting Outlook, ending processes, message boxes,
// restarting, shutting down and putting the computer to standby. The product
// implements it with Win32 (system_actions_win.h); tests record the calls, so
// no test starts, ends or powers off anything for real.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace mv {

// The buttons of an action's message box; it is always titled "Mirrovantica",
// shows the warning icon and is system-modal.
enum class MessageButtons { Ok, OkCancel };
enum class MessageAnswer { Ok, Cancel };

// How Windows is asked to end the session: restart or power off, both forced
// when a program hangs.
enum class WindowsExit { Restart, PowerOff };

struct RunningProcess {
  std::uint32_t id = 0;
  std::wstring path;  // the full path of its program file
};

class SystemActions {
 public:
  virtual ~SystemActions() = default;

  virtual bool FileExists(const std::wstring& path) = 0;
  // Opens `file` with `params` in a normal window and returns at once.
  virtual void StartProgram(const std::wstring& file, const std::wstring& params) = 0;
  // Opens `file` with `params` in a normal window and waits for its end,
  // calling processMessages at least every 100 ms.
  virtual void RunProgramAndWait(const std::wstring& file, const std::wstring& params,
                                 const std::function<void()>& processMessages) = 0;

  // Posts a close request to Outlook's top-level window, if there is one.
  virtual void RequestOutlookClose() = 0;
  virtual bool OutlookWindowExists() = 0;
  // The command text that opens Outlook, from the file-type registration or
  // else the application path registration; nothing when neither exists.
  virtual std::optional<std::wstring> OutlookStartCommand() = 0;
  // The long form of a path (short 8.3 names expanded); the path itself when
  // it cannot be expanded.
  virtual std::wstring LongPath(const std::wstring& path) = 0;

  virtual std::vector<RunningProcess> Processes() = 0;
  // Asks the process to end (a thread in it runs the process-exit entry) and
  // waits up to `waitMs` for its end.
  virtual void AskProcessToEnd(std::uint32_t id, std::uint32_t waitMs) = 0;
  // Terminates the process at once with exit code 0.
  virtual void TerminateProcess(std::uint32_t id) = 0;

  virtual MessageAnswer ShowMessage(const std::wstring& text, MessageButtons buttons) = 0;

  // Enables the shutdown privilege and asks Windows to restart or power off;
  // whether Windows accepted.
  virtual bool MyExitWindows(WindowsExit exit) = 0;
  // Puts the computer to standby (no hibernation, no force, wake events
  // allowed); nothing when the system offers no standby function.
  virtual void Standby() = 0;
};

}  // namespace mv
