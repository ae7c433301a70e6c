/*
 * Builds language-file keys from component and property names, then fills window texts from one
 * language section by calling each text's apply function with the value after the angle-bracket
 * rule.
 */
#include "common/window_texts.h"

namespace mv {

std::wstring WindowTextKey(const std::wstring& component, const std::wstring& property) {
  return component + L"_" + property;
}

std::wstring WindowTextKey(const std::wstring& component, const std::wstring& property, int index) {
  return WindowTextKey(component, property) + L"[" + std::to_wstring(index) + L"]";
}

int ApplyWindowTexts(LanguageFiles& files, const std::wstring& language, const std::wstring& section,
                     const std::vector<WindowText>& texts) {
  int applied = 0;
  for (const WindowText& text : texts) {
    std::wstring value = files.Read(language, section, text.key);
    // An empty value counts as a missing key, so the text keeps its built-in form and is not
    // counted as replaced.
    if (value.empty()) continue;
    text.apply(UnwrapAngleBrackets(std::move(value)));
    ++applied;
  }
  return applied;
}

}  // namespace mv
