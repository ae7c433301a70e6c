#pragma once
// The language menu under the language button: one item per language file in
// the program folder, rebuilt each time it opens.

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "common/ui/popup_menu.h"

namespace mv {

using ChooseLanguage = std::function<void(const std::wstring& language)>;

// One item per file name, in the given order, captioned LanguageMenuCaption;
// choosing an item calls `choose` with its caption without "&".
std::vector<MenuItem> LanguageMenuItems(const std::vector<std::wstring>& fileNames, const ChooseLanguage& choose);

// Lists the language files of `programFolder`, opens the menu below
// `buttonScreenRect` and waits for the user's choice.
void ShowLanguageMenu(HWND owner, const RECT& buttonScreenRect, const std::wstring& programFolder,
                      const ChooseLanguage& choose);

}  // namespace mv
