#pragma once
// ViewerPrompts for tests: the save dialog answers from a queue filled by the
// test (an empty queue cancels); the dialogs' titles and the messages shown
// are recorded.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "app/report/ui/viewer_prompts.h"

namespace mv::test {

class ScriptedViewerPrompts : public ViewerPrompts {
 public:
  std::deque<std::wstring> saveAnswers;
  std::vector<std::wstring> saveTitles;
  std::vector<std::wstring> messages;

  std::optional<std::wstring> ChooseSavePath(HWND, const std::wstring& title) override {
    saveTitles.push_back(title);
    if (saveAnswers.empty()) return std::nullopt;
    std::wstring answer = saveAnswers.front();
    saveAnswers.pop_front();
    return answer;
  }
  void ShowMessage(HWND, const std::wstring& text) override { messages.push_back(text); }
};

}  // namespace mv::test
