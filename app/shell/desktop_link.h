#pragma once
// The desktop shortcut that starts one job: what the link holds.

#include <string>

#include "common/language.h"

namespace mv {

struct ShellLinkContents {
  std::wstring target = {};  // the program file
  std::wstring arguments = {};
  std::wstring linkFile = {};  // where the .lnk is saved
  std::wstring description = {};
  std::wstring workingFolder = {};
  std::wstring iconFile = {};  // icon index 0 of this file
  bool operator==(const ShellLinkContents&) const = default;
};

// The link for `jobName` on the desktop: the program with "/start " + name,
// saved as desktop + "\" + name + ".lnk", described as name + Str91, working
// in the program's folder, with the program's icon.
ShellLinkContents DesktopLinkForJob(const std::wstring& programFile, const std::wstring& programFolder,
                                  const std::wstring& desktopFolder, const std::wstring& jobName,
                                  const LangStrings& strings);

// A working folder that ends in two backslashes loses the last one.
std::wstring LinkWorkingFolder(std::wstring folder);

}  // namespace mv
