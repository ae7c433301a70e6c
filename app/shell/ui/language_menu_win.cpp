/*
 * Builds the language menu items from language file names and shows them as a popup under the
 * language button.
 */
#include "app/shell/ui/language_menu_win.h"

#include "app/shell/language_file_list_win.h"
#include "app/shell/language_menu.h"

namespace mv {

std::vector<MenuItem> LanguageMenuItems(const std::vector<std::wstring>& fileNames, const ChooseLanguage& choose) {
  std::vector<MenuItem> items;
  for (const std::wstring& file : fileNames) {
    const std::wstring caption = LanguageMenuCaption(file);
    // Items are named ItemLanguage0, ItemLanguage1 and so on by position; each onClick keeps its
    // own copies of choose and caption, so it still works after this function returns.
    items.push_back({.name = L"ItemLanguage" + std::to_wstring(items.size()),
                     .caption = caption,
                     .onClick = [choose, caption] { choose(LanguageOfMenuCaption(caption)); }});
  }
  return items;
}

void ShowLanguageMenu(HWND owner, const RECT& buttonScreenRect, const std::wstring& programFolder,
                      const ChooseLanguage& choose) {
  PopupMenu menu(LanguageMenuItems(LanguageFileNames(programFolder), choose));
  // The menu opens at the button's bottom-left corner, in screen coordinates.
  menu.ShowAt(owner, {buttonScreenRect.left, buttonScreenRect.bottom});
}

}  // namespace mv
