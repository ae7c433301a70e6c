#pragma once
// What the conflict dialog shows for one question: the captions of its radio
// buttons (three or four), the two path labels with their hints, and the
// hints of the captions "Datei 1:" and "Datei 2:", which hold the full paths
// whose folders a click on a path label opens.

#include <string>
#include <vector>

#include "app/run/run_view.h"
#include "common/language.h"

namespace mv {

struct RequestTexts {
  // Radio button n + 1 answers n + 1; buttons beyond these are hidden.
  std::vector<std::wstring> radioCaptions;
  std::wstring upperText;  // a full path, shortened to fit when shown
  std::wstring upperHint;
  std::wstring lowerText;  // a full path, or Str125 when only one file exists
  std::wstring lowerHint;
  bool lowerIsPath = true;
  std::wstring caption1Hint;  // full path behind the upper label
  std::wstring caption2Hint;  // full path behind the lower label; empty when there is none
};

// The texts for `question`; time stamps are written with `dateTimePattern`
// (the run's short date and "hh:mm"). For the questions about a file that
// exists on one side only, the upper label shows the existing file: Folder
// 1's when found1 is set, else Folder 2's.
RequestTexts RequestTextsFor(const ConflictQuestion& question, const LangStrings& strings,
                             const std::wstring& dateTimePattern);

}  // namespace mv
