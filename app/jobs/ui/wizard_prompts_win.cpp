/*
 * Implements the wizard's prompts on Windows. The folder and file pickers both go through one
 * helper that creates the shell's open dialog, adds the options each picker needs to the dialog's
 * own, and starts it in the given folder when that text parses to a shell item. The helper then
 * returns the chosen item's file-system path. A warning is a system-modal message box brought to
 * the foreground, and the beep is the default system sound.
 */
#include "app/jobs/ui/wizard_prompts_win.h"

#include <shobjidl.h>
#include <wrl/client.h>

namespace mv {

namespace {

using Microsoft::WRL::ComPtr;

// The shell item of an existing folder; nothing for a text that names none.
ComPtr<IShellItem> FolderItem(const std::wstring& folder) {
  ComPtr<IShellItem> item;
  // An empty text is turned away before parsing, and any parse failure also yields an empty
  // pointer, so the caller keeps the dialog's own start folder.
  if (folder.empty() || FAILED(SHCreateItemFromParsingName(folder.c_str(), nullptr, IID_PPV_ARGS(&item)))) {
    return {};
  }
  return item;
}

// Shows the shell's open dialog with the extra options and returns the chosen
// item's file-system path; nothing when cancelled or when the dialog fails.
std::optional<std::wstring> ShowOpenDialog(HWND owner, const std::wstring& title, const std::wstring& folder,
                                           FILEOPENDIALOGOPTIONS extraOptions) {
  ComPtr<IFileOpenDialog> dialog;
  if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&dialog)))) {
    return std::nullopt;
  }
  // The dialog's current options are kept and only extended. FOS_FORCEFILESYSTEM limits results to
  // items with a file-system path, so the SIGDN_FILESYSPATH request below has one to return.
  // FOS_NOCHANGEDIR leaves the process's current directory as it was.
  FILEOPENDIALOGOPTIONS options = 0;
  dialog->GetOptions(&options);
  dialog->SetOptions(options | FOS_FORCEFILESYSTEM | FOS_NOCHANGEDIR | extraOptions);
  if (!title.empty()) dialog->SetTitle(title.c_str());
  if (ComPtr<IShellItem> start = FolderItem(folder)) dialog->SetFolder(start.Get());
  // Show fails when the user cancels, among other cases, and that ends here as nothing.
  if (FAILED(dialog->Show(owner))) return std::nullopt;
  ComPtr<IShellItem> chosen;
  if (FAILED(dialog->GetResult(&chosen))) return std::nullopt;
  PWSTR path = nullptr;
  if (FAILED(chosen->GetDisplayName(SIGDN_FILESYSPATH, &path))) return std::nullopt;
  std::wstring result = path;
  // The shell allocates the path with the COM task allocator, so it is freed only after it has
  // been copied into the result.
  CoTaskMemFree(path);
  return result;
}

}  // namespace

std::optional<std::wstring> Win32WizardPrompts::ChooseFolder(HWND owner, const std::wstring& title,
                                                             const std::wstring& start) {
  // FOS_PICKFOLDERS makes the same dialog return a folder instead of a file.
  return ShowOpenDialog(owner, title, start, FOS_PICKFOLDERS);
}

std::optional<std::wstring> Win32WizardPrompts::ChooseFile(HWND owner, const std::wstring& title,
                                                           const std::wstring& startFolder) {
  return ShowOpenDialog(owner, title, startFolder, FOS_FILEMUSTEXIST | FOS_PATHMUSTEXIST);
}

void Win32WizardPrompts::Warn(HWND owner, const std::wstring& text) {
  MessageBoxW(owner, text.c_str(), L"Mirrovantica", MB_ICONWARNING | MB_SYSTEMMODAL | MB_SETFOREGROUND);
}

void Win32WizardPrompts::Beep() { MessageBeep(MB_OK); }

}  // namespace mv
