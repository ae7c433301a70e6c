#pragma once
// Opening a job's last report in the report viewer "report.exe" of the
// program folder (F10 of the main window, "&Letzer Report" of the job list).

#include <string>

#include "app/shell/shell_opener.h"
#include "common/registry.h"

namespace mv {

inline constexpr wchar_t kReportViewerFile[] = L"report.exe";

// Starts the viewer with the job's "LastReport" as its parameter (quoted). Nothing
// happens (false) when the name is empty or names no job key, or the key has
// no "LastReport".
bool OpenLastReport(Registry& reg, ShellOpener& shell, const std::wstring& programFolder, const std::wstring& job);

// Starts the viewer with a report file (the options page's "Report laden").
void OpenReportFile(ShellOpener& shell, const std::wstring& programFolder, const std::wstring& reportPath);

}  // namespace mv
