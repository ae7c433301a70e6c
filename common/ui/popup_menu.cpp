/*
 * Turns the MenuItem tree into a system pop-up menu each time it is shown. BuildIn walks the tree
 * depth first, appending separators, submenus and commands. Each command is numbered by its
 * position in `commands`, starting at 1. ShowAt tracks the menu, maps the returned id back through
 * that list, and runs the item's handler. FindIn and CollectIn walk the same tree for lookup and
 * for translation.
 */
#include "common/ui/popup_menu.h"

namespace mv {

namespace {

MenuItem* FindIn(std::vector<MenuItem>& items, const std::wstring& name) {
  for (MenuItem& item : items) {
    // The search is depth first, so a name inside an earlier item's submenu is found before a
    // later item of the same name.
    if (item.name == name) return &item;
    if (MenuItem* found = FindIn(item.children, name)) return found;
  }
  return nullptr;
}

void CollectIn(std::vector<MenuItem>& items, std::vector<WindowText>& texts) {
  for (MenuItem& item : items) {
    if (item.caption != kMenuSeparator) {
      // The setter holds a reference to the item, so it works only while the vector holding it is
      // not resized or reordered.
      texts.push_back({WindowTextKey(item.name, kCaptionProperty), [&item](const std::wstring& v) { item.caption = v; }});
    }
    CollectIn(item.children, texts);
  }
}

HMENU BuildIn(std::vector<MenuItem>& items, std::vector<MenuItem*>& commands) {
  const HMENU menu = CreatePopupMenu();
  for (MenuItem& item : items) {
    if (item.caption == kMenuSeparator) {
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    const UINT state = (item.enabled ? MF_ENABLED : MF_GRAYED) | (item.checked ? MF_CHECKED : MF_UNCHECKED);
    if (!item.children.empty()) {
      // A submenu gets no command id; the handle of its own pop-up menu goes in the id's place.
      AppendMenuW(menu, MF_POPUP | state, reinterpret_cast<UINT_PTR>(BuildIn(item.children, commands)),
                  item.caption.c_str());
      continue;
    }
    commands.push_back(&item);
    // Each id is the new size of `commands`, so the first command gets 1 and 0 stays free to mean
    // no choice.
    AppendMenuW(menu, MF_STRING | state, commands.size(), item.caption.c_str());
  }
  return menu;
}

}  // namespace

MenuItem* PopupMenu::Find(const std::wstring& name) { return FindIn(items_, name); }

void PopupMenu::CollectWindowTexts(std::vector<WindowText>& texts) { CollectIn(items_, texts); }

UniqueMenu PopupMenu::Build(std::vector<MenuItem*>& commands) {
  commands.clear();
  return UniqueMenu(BuildIn(items_, commands));
}

std::wstring PopupMenu::ShowAt(HWND owner, POINT screenPoint) {
  std::vector<MenuItem*> commands;
  const UniqueMenu menu = Build(commands);
  // The owner must be in front, or the menu does not close when the user clicks elsewhere.
  SetForegroundWindow(owner);
  const auto chosen = static_cast<size_t>(TrackPopupMenu(menu.Get(), TPM_RETURNCMD | TPM_RIGHTBUTTON, screenPoint.x,
                                                         screenPoint.y, 0, owner, nullptr));
  PostMessageW(owner, WM_NULL, 0, 0);
  // A return of 0 means the menu was dismissed without a choice; ids beyond the list are also
  // ignored.
  if (chosen == 0 || chosen > commands.size()) return L"";
  // The handler may change the menu's items, so it runs from copies.
  const MenuItem& item = *commands[chosen - 1];
  const std::wstring name = item.name;
  const std::function<void()> onClick = item.onClick;
  if (onClick) onClick();
  return name;
}

}  // namespace mv
