#pragma once
// Wide text <-> the ANSI code page, for the files and interfaces that use it
// (summary and log files, network-drive passwords).

#include <optional>
#include <string>
#include <string_view>

namespace mv {

// The text in the ANSI code page; a character it cannot hold becomes the code
// page's default character (or its best fit).
std::string ToAnsi(std::wstring_view text);
// The text in the ANSI code page, character for character: nothing when any
// character has no exact form there.
std::optional<std::string> ToAnsiExactly(std::wstring_view text);
// ANSI bytes as wide text.
std::wstring FromAnsi(std::string_view bytes);

}  // namespace mv
