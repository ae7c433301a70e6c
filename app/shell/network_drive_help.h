#pragma once
// The address of the maker's help page for network drives that the wizard's
// folder dialog does not show.

#include <string>

namespace mv {

// The German page for the language file "deutsch", the English one for any
// other language.
std::wstring NetworkDriveHelpAddress(const std::wstring& language);

}  // namespace mv
