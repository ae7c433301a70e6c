/*
 * Assembles the contents of one job's desktop shortcut and tidies its working folder. The job name
 * goes into the arguments and the link file's name as given, without quoting.
 */
#include "app/shell/desktop_link.h"

namespace mv {

ShellLinkContents DesktopLinkForJob(const std::wstring& programFile, const std::wstring& programFolder,
                                  const std::wstring& desktopFolder, const std::wstring& jobName,
                                  const LangStrings& strings) {
  return {.target = programFile,
          .arguments = L"/start " + jobName,
          .linkFile = desktopFolder + L"\\" + jobName + L".lnk",
          .description = jobName + strings.Str(Msg::MirrovanticaJobSuffix),
          .workingFolder = programFolder,
          .iconFile = programFile};
}

std::wstring LinkWorkingFolder(std::wstring folder) {
  // "C:\Prog\\" becomes "C:\Prog\"; a folder with a single trailing backslash, or shorter than two
  // characters, is returned unchanged.
  if (folder.size() >= 2 && folder.ends_with(L"\\\\")) folder.pop_back();
  return folder;
}

}  // namespace mv
