#include "app/shell/app_data_win.h"

#include <windows.h>
#include <shlobj.h>

#include "common/path_text.h"

namespace mv {

std::wstring AppDataDir() {
  wchar_t roaming[MAX_PATH] = {};
  if (FAILED(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, roaming))) return L"";
  return WithTrailingBackslash(roaming) + L"KORVEX Software\\Mirrovantica\\";
}

}  // namespace mv
