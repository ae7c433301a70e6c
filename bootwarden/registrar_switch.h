#pragma once
// Which work the registrar does: the switch on its command line.

#include <string_view>

namespace mv {

enum class RegistrarSwitch { None, Create, Delete, Uninstall };

// The first of "/create", "/delete" and "/uninstall" that occurs anywhere in
// the whole command line (case-sensitive), in that order of precedence; None
// when the command line holds none of them.
RegistrarSwitch FindRegistrarSwitch(std::wstring_view commandLine);

}  // namespace mv
