#pragma once
// The system's common save and open dialogs, asking for one file name.

#include <windows.h>

#include <optional>
#include <string>

namespace mv {

enum class FileDialogKind { Save, Open };

struct FileDialogSpec {
  HWND owner = nullptr;
  const wchar_t* title = L"";
  // Pairs of description and pattern, each ended by a null, the list by a second one.
  const wchar_t* filter = L"";
  // Added to a name typed without one; without a dot ("reg").
  const wchar_t* defaultExtension = L"";
  // The name the dialog proposes; empty for none.
  std::wstring proposedName;
};

// The chosen file's full path; nothing when the user cancels. The save
// dialog asks before a file of the chosen name is replaced; the open dialog
// takes only a file that exists.
std::optional<std::wstring> ChooseFileName(FileDialogKind kind, const FileDialogSpec& request);

}  // namespace mv
