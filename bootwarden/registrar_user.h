#pragma once
// The user the registrar registers tasks for, as the environment names it.

#include <string>
#include <string_view>

namespace mv {

// The account the tasks run under: domain + "\" + user name, blanks kept.
std::wstring UserAccount(std::wstring_view userDomain, std::wstring_view userName);

// The per-user part of the logon task's name: the user name with every blank
// replaced by "_", so that the name stays one argument of schtasks.exe.
std::wstring TaskNameSuffix(std::wstring_view userName);

// False for an empty user name and for one holding a quotation mark or a
// control character (a tab among them): no Windows account is named so, and
// such a name would split or merge the unquoted task-name argument of
// schtasks.exe even after blanks became "_".
bool UsableUserName(std::wstring_view userName);

}  // namespace mv
