#pragma once
// A pop-up menu made of named items. Each item's caption is translated
// ("ItemName_Caption"), recursively, except separators (caption "-"). The
// menu is built anew each time it opens, so items, their states and
// submenus may change between openings (a submenu of jobs, for example).

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "common/ui/gdi.h"
#include "common/window_texts.h"

namespace mv {

inline constexpr wchar_t kMenuSeparator[] = L"-";

struct MenuItem {
  std::wstring name = {};
  std::wstring caption = {};
  std::function<void()> onClick = {};
  std::vector<MenuItem> children = {};
  bool enabled = true;
  bool checked = false;
};

class PopupMenu {
 public:
  explicit PopupMenu(std::vector<MenuItem> items) : items_(std::move(items)) {}

  std::vector<MenuItem>& Items() { return items_; }
  // The item of that name anywhere in the menu; nullptr when there is none.
  MenuItem* Find(const std::wstring& name);

  void CollectWindowTexts(std::vector<WindowText>& texts);

  // The menu as a system menu; `commands` gets the item of each command id
  // (ids start at 1; the pointers stay valid while the items do not change).
  UniqueMenu Build(std::vector<MenuItem*>& commands);
  // Shows the menu at a screen point and waits for a choice; runs the chosen
  // item's onClick and returns its name, or empty when nothing was chosen.
  std::wstring ShowAt(HWND owner, POINT screenPoint);

 private:
  std::vector<MenuItem> items_;
};

}  // namespace mv
