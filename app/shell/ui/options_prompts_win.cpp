/*
 * Shows the options page's prompts with platform dialogs. Folder choice goes through the wizard's
 * prompts, the report file through the common open dialog, and the page-change question and errors
 * through message boxes that come to the foreground.
 */
#include "app/shell/ui/options_prompts_win.h"

#include <commdlg.h>

#include <array>

namespace mv {
namespace {

constexpr wchar_t kTitle[] = L"Mirrovantica";
constexpr wchar_t kReportFilter[] = L"Mirrovantica Report File (*.srf)\0*.srf\0";
constexpr wchar_t kPageChangeText[] =
    L"Men\u00FCwechsel best\u00E4tigen\n\n"
    L"Sind Sie sicher, dass Sie das Men\u00FC wechseln m\u00F6chten?\n\n"
    L"Achtung: Eventuell vorgenommene Einstellungen/\u00C4nderungen gehen verloren!";

}  // namespace

std::optional<std::wstring> Win32OptionsPrompts::ChooseFolder(HWND owner, const std::wstring& start) {
  // Uses the wizard's folder dialog with an empty title.
  return folders_.ChooseFolder(owner, L"", start);
}

std::optional<std::wstring> Win32OptionsPrompts::ChooseReportFile(HWND owner, const std::wstring& startFolder) {
  // The zeroed buffer gives the dialog an empty initial file name. nMaxFile tells it the buffer's
  // size in characters.
  std::array<wchar_t, 32768> path{};
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = kReportFilter;
  dialog.lpstrFile = path.data();
  dialog.nMaxFile = static_cast<DWORD>(path.size());
  // With a null initial folder the dialog picks its own start folder.
  dialog.lpstrInitialDir = startFolder.empty() ? nullptr : startFolder.c_str();
  dialog.lpstrTitle = L"Report laden";
  dialog.lpstrDefExt = L"srf";
  // Only existing files in existing paths can be chosen. OFN_NOCHANGEDIR keeps the process's
  // current directory unchanged.
  dialog.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_EXPLORER;
  // Cancel and dialog failure both give nothing.
  if (!GetOpenFileNameW(&dialog)) return std::nullopt;
  return std::wstring(path.data());
}

bool Win32OptionsPrompts::ConfirmPageChange(HWND owner) {
  // True only for Yes; No and closing the box count as not leaving.
  return MessageBoxW(owner, kPageChangeText, kTitle, MB_YESNO | MB_ICONQUESTION | MB_SETFOREGROUND) == IDYES;
}

void Win32OptionsPrompts::ShowError(HWND owner, const std::wstring& text) {
  MessageBoxW(owner, text.c_str(), kTitle, MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

}  // namespace mv
