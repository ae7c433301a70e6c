#pragma once
// Texts of a window that a language file can replace. Each window has a
// section named after the window; a component's texts are found under keys
// made of the component's name, "_", the property and, for list properties,
// "[index]" ("ButtonStart_Caption", "ComboPriority_Items[2]",
// "ListViewJobs_ColumnCaption[0]", a menu item's "ItemShow_Caption").

#include <functional>
#include <string>
#include <vector>

#include "common/language.h"

namespace mv {

inline constexpr wchar_t kCaptionProperty[] = L"Caption";
inline constexpr wchar_t kHintProperty[] = L"Hint";
inline constexpr wchar_t kItemsProperty[] = L"Items";
inline constexpr wchar_t kTabsProperty[] = L"Tabs";
inline constexpr wchar_t kColumnCaptionProperty[] = L"ColumnCaption";

// "name_property".
std::wstring WindowTextKey(const std::wstring& component, const std::wstring& property);
// "name_property[index]".
std::wstring WindowTextKey(const std::wstring& component, const std::wstring& property, int index);

// One replaceable text: the key it is read under and how it is shown.
struct WindowText {
  std::wstring key;
  std::function<void(const std::wstring&)> apply;
};

// Whether a component's texts come from the language file or are set by the
// program itself (paths, numbers, composed texts): the latter offer no keys.
enum class TextSource { LanguageFile, Program };

// Reads every text's key in `section` of the language file and applies the
// value, with the "<...>" rule applied, to the text. A key that is missing (or
// empty) leaves the text as it is, so the built-in German text stays.
// Returns how many texts were replaced.
int ApplyWindowTexts(LanguageFiles& files, const std::wstring& language, const std::wstring& section,
                     const std::vector<WindowText>& texts);

}  // namespace mv
