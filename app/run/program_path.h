#pragma once
// The program of a command text, and whether a running process is the one an
// end-process action names.

#include <string>
#include <string_view>

namespace mv {

// The program path of a command text: after a leading quotation mark, the
// text up to the next one (or to the end); otherwise the text up to the first
// blank (or the whole text).
std::wstring ExtractProgramPath(std::wstring_view commandText);

// Whether the program file of a process at `processPath` is `wanted`: its
// file name or its full path equals it, letter case ignored. An empty
// `wanted` names no process.
bool IsProcessNamed(std::wstring_view processPath, std::wstring_view wanted);

}  // namespace mv
