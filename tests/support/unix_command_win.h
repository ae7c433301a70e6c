#pragma once
// Unix commands from tests under Wine: Wine starts a Unix program named by
// its Unix path. Nothing happens outside Wine.

#include <optional>
#include <string>

namespace mv::test {

// The Unix name Wine gives a Windows path; nothing outside Wine.
std::optional<std::string> UnixNameOf(const std::wstring& path);

// `text` in single quotes for the shell (it must hold no single quote).
std::string ShellQuoted(const std::string& text);

// Runs a shell command and waits until it is through (at most 10 s). The
// handle Wine returns for a Unix process cannot be waited for, so the
// command ends by making a marker file that is awaited. A command that
// starts a server in the background ("... &") returns at once.
void RunUnixCommand(const std::string& command);

}  // namespace mv::test
