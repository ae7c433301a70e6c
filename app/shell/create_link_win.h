#pragma once
// Shell links (.lnk) written through the shell's link object.

#include <string>

#include "app/shell/desktop_link.h"

namespace mv {

// Sets target, arguments, description, working folder (LinkWorkingFolder) and
// icon (index 0) and saves the link, replacing a file of that name. False when
// the link object cannot be created or the link cannot be saved. COM must be
// initialised on the calling thread.
bool CreateLink(const ShellLinkContents& link);

}  // namespace mv
