/*
 * Derives the task account and the task-name suffix from the environment's user name and domain,
 * and rejects user names that would break the unquoted task-name argument of schtasks.exe.
 */
#include "bootwarden/registrar_user.h"

#include <algorithm>

namespace mv {

std::wstring UserAccount(std::wstring_view userDomain, std::wstring_view userName) {
  std::wstring account(userDomain);
  account += L'\\';
  account += userName;
  return account;
}

std::wstring TaskNameSuffix(std::wstring_view userName) {
  std::wstring suffix(userName);
  std::replace(suffix.begin(), suffix.end(), L' ', L'_');
  return suffix;
}

bool UsableUserName(std::wstring_view userName) {
  return !userName.empty() &&
         std::none_of(userName.begin(), userName.end(), [](wchar_t c) { return c == L'"' || c < 0x20 || c == 0x7F; });
}

}  // namespace mv
