#pragma once
// Starting other programs through the shell's extended execute call, shared
// by the run, the job actions and the shadow-copy conversation.

#include <functional>
#include <string>

namespace mv {

enum class ProgramWait { NoWait, UntilEnded };

// Processes the calling thread's pending window messages. A WM_QUIT among
// them ends the processing and is posted again, so that the message loop
// that owns the thread still sees it.
void ProcessPendingMessages();

// Starts `file` with the shell verb ("open", "runas", ...), the parameters,
// the working folder (empty: none) and the window mode (an SW_ value).
// Returns -1 when the start fails. With ProgramWait::NoWait it returns 0 as
// soon as the program was started. With ProgramWait::UntilEnded it checks at
// least every 100 ms whether the process has ended, calling processMessages
// between checks, and returns the process's exit code, or -1 when there is
// no process to wait for (a document handed to a running program) or the
// code cannot be read.
int RunProgram(const std::wstring& verb, const std::wstring& file, const std::wstring& params,
               const std::wstring& dir, int showCmd, ProgramWait wait,
               const std::function<void()>& processMessages = ProcessPendingMessages);

}  // namespace mv
