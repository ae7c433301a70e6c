/*
 * Finds the program's folder in the user's roaming application data and prepares it at start: it
 * creates the logs folder with its parents and clears out a leftover update download.
 */
#include "app/shell/app_data_win.h"

#include <windows.h>
#include <shlobj.h>

#include "app/fs/folder_create_win.h"
#include "app/report/report_files_win.h"
#include "common/path_text.h"

namespace mv {

std::wstring AppDataDir() {
  wchar_t roaming[MAX_PATH] = {};
  // On failure the result is empty, not a path.
  if (FAILED(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, roaming))) return L"";
  return WithTrailingBackslash(roaming) + L"KORVEX Software\\Mirrovantica\\";
}

bool PrepareAppDataDir(const std::wstring& appDataDir) {
  TSyncError err;
  const bool logsReady = CreateFolderWithParents(appDataDir + L"logs", err);
  const std::wstring updateFolder = appDataDir + L"update\\";
  // The result is ignored; a missing file is simply nothing to delete.
  DeleteFileW((updateFolder + L"mirrovan.exe").c_str());
  // Fails, and leaves the folder, while other files remain in it.
  RemoveDirectoryW(updateFolder.c_str());
  return logsReady;
}

}  // namespace mv
