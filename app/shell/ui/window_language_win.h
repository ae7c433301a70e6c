#pragma once
// Loading a language into the running program: the message texts, the texts
// of every window, the texts the program composes from messages, and the job
// list, which is rebuilt so that its status texts are in the new language.
// Used at start, after a configuration restore and by the language menu.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/language.h"
#include "common/registry.h"
#include "common/ui/form.h"

namespace mv {

class WindowLanguage {
 public:
  using Step = std::function<void()>;
  using ComposedTexts = std::function<void(const LangStrings&)>;

  // All must outlive this object; `strings` is the program's message texts.
  WindowLanguage(Registry& registry, LanguageFiles& files, LangStrings& strings)
      : registry_(registry), files_(files), strings_(strings) {}

  // A window whose texts come from its section of the language file.
  void AddWindow(Form& form) { windows_.push_back(&form); }
  // Before the windows change (an open update panel is cancelled).
  void AddBeforeSwitch(Step step) { before_.push_back(std::move(step)); }
  // After the windows: texts composed from message texts (tiles, wizard
  // labels, preview tabs, the error dialog, the "▼" of add-menu buttons).
  void AddComposedTexts(ComposedTexts compose) { composed_.push_back(std::move(compose)); }
  // Last: the job list is reloaded and the folder watchers restart.
  void AddAfterSwitch(Step step) { after_.push_back(std::move(step)); }

  // InitLanguage with the window steps. Returns the language loaded; nothing
  // when not even "deutsch" exists: the message texts are then empty, the
  // windows keep their texts, and the caller tells the user and ends.
  std::optional<std::wstring> Load(const std::wstring& requested);
  // The language the registry or the system names (LoadProgramLanguage).
  std::optional<std::wstring> LoadProgramLanguage(unsigned systemPrimaryLangId);

  // The language last loaded; empty before the first load.
  const std::wstring& Current() const { return current_; }
  const LangStrings& Strings() const { return strings_; }

 private:
  Registry& registry_;
  LanguageFiles& files_;
  LangStrings& strings_;
  std::vector<Form*> windows_;
  std::vector<Step> before_;
  std::vector<ComposedTexts> composed_;
  std::vector<Step> after_;
  std::wstring current_;
};

}  // namespace mv
