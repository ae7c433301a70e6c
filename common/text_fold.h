#pragma once
// Case-insensitive comparison as the Windows registry does it: both sides are
// upper-cased character by character (ASCII, Latin-1, Latin Extended-A, Greek
// and Cyrillic letters here), so "Übung" and "üBUNG" name the same key.

#include <string>
#include <string_view>

namespace mv {

wchar_t RegistryUpper(wchar_t c);
std::wstring RegistryUpper(std::wstring_view text);
bool RegistryNamesEqual(std::wstring_view a, std::wstring_view b);
// Orders as the registry enumerates subkeys: by the upper-cased names.
bool RegistryNameLess(std::wstring_view a, std::wstring_view b);

}  // namespace mv
