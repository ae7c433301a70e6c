/*
 * Builds the viewer's folder path from the user's roaming application-data folder; a failed shell
 * lookup gives an empty string.
 */
#include "app/report/viewer_data_dir_win.h"

#include <windows.h>
#include <shlobj.h>

#include "app/report/report_view.h"
#include "common/path_text.h"

namespace mv {

std::wstring ViewerDataDir() {
  wchar_t roaming[MAX_PATH] = {};
  if (FAILED(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, roaming))) return L"";
  return WithTrailingBackslash(roaming) + kViewerDataSubfolder;
}

}  // namespace mv
