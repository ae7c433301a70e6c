#pragma once
// The job list's command "Desktop-&Verknüpfung": a shortcut on the user's
// desktop for each selected job, which starts the program with "/start" and
// the job's name.

#include <string>
#include <vector>

#include "common/language.h"
#include "common/registry.h"

namespace mv {

// The user's desktop folder as the shell's folder list in the registry
// names it (value "Desktop"); empty when it is missing.
std::wstring DesktopFolder(Registry& reg);

// Writes DesktopLinkForJob for each job, in order; does nothing for an empty
// list. A link that cannot be written is skipped without a message. Returns
// how many links were saved. COM must be initialised on the calling thread.
int CreateDesktopShortcuts(Registry& reg, const std::vector<std::wstring>& jobs, const std::wstring& programFile,
                           const std::wstring& programFolder, const LangStrings& strings);

}  // namespace mv
