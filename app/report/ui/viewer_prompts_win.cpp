#include "app/report/ui/viewer_prompts_win.h"

#include "app/report/report_view.h"
#include "common/ui/file_name_dialog.h"

namespace mv {

namespace {

// Pairs of description and pattern, each ended by a null, the list by a second one.
constexpr wchar_t kReportFileFilter[] = L"Mirrovantica Report File (*.srf)\0*.srf\0";

}  // namespace

std::optional<std::wstring> Win32ViewerPrompts::ChooseSavePath(HWND owner, const std::wstring& title) {
  return ChooseFileName(FileDialogKind::Save, {.owner = owner,
                                               .title = title.c_str(),
                                               .filter = kReportFileFilter,
                                               .defaultExtension = L"srf",
                                               .proposedName = L""});
}

void Win32ViewerPrompts::ShowMessage(HWND owner, const std::wstring& text) {
  MessageBoxW(owner, text.c_str(), kReportViewerTitle, MB_OK);
}

}  // namespace mv
