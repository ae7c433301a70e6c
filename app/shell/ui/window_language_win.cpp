#include "app/shell/ui/window_language_win.h"

namespace mv {

std::optional<std::wstring> WindowLanguage::Load(const std::wstring& requested) {
  for (const Step& step : before_) step();
  const std::optional<std::wstring> language = InitLanguage(requested, registry_, files_, strings_);
  if (!language) return std::nullopt;
  current_ = *language;
  // Translating a list's items keeps its selection (ComboBox), so the chosen
  // priority, buffer size and the like survive the switch.
  for (Form* window : windows_) window->Translate(files_, current_);
  for (const ComposedTexts& compose : composed_) compose(strings_);
  for (const Step& step : after_) step();
  return language;
}

std::optional<std::wstring> WindowLanguage::LoadProgramLanguage(unsigned systemPrimaryLangId) {
  return Load(ChooseProgramLanguage(registry_, systemPrimaryLangId));
}

}  // namespace mv
