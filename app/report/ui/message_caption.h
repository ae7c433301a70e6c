#pragma once
// Texts of the viewer's controls come from the message texts; a text the
// language file lacks leaves the built-in German one.

#include <string>

#include "common/language.h"
#include "common/ui/window.h"

namespace mv {

inline std::wstring MessageOr(const LangStrings& strings, Msg message, const std::wstring& builtIn) {
  const std::wstring& text = strings.Str(message);
  return text.empty() ? builtIn : text;
}

inline void SetCaptionFrom(Window& control, const LangStrings& strings, Msg message) {
  control.SetText(MessageOr(strings, message, control.Text()));
}

}  // namespace mv
