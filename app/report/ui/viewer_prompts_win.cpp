#include "app/report/ui/viewer_prompts_win.h"

#include <commdlg.h>

#include "app/report/report_view.h"

namespace mv {

namespace {

// Pairs of description and pattern, each ended by a null, the list by a second one.
constexpr wchar_t kReportFileFilter[] = L"Mirrovantica Report File (*.srf)\0*.srf\0";

}  // namespace

std::optional<std::wstring> Win32ViewerPrompts::ChooseSavePath(HWND owner, const std::wstring& title) {
  wchar_t path[32768] = {};
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = kReportFileFilter;
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = path;
  dialog.nMaxFile = static_cast<DWORD>(std::size(path));
  dialog.lpstrTitle = title.c_str();
  dialog.lpstrDefExt = L"srf";
  // The copy replaces a file of the chosen name; the dialog asks first.
  dialog.Flags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR | OFN_HIDEREADONLY;
  if (!GetSaveFileNameW(&dialog)) return std::nullopt;
  return std::wstring(path);
}

void Win32ViewerPrompts::ShowMessage(HWND owner, const std::wstring& text) {
  MessageBoxW(owner, text.c_str(), kReportViewerTitle, MB_OK);
}

}  // namespace mv
