#pragma once
// OptionsPrompts for tests: folder and report dialogs answer from queues
// filled by the test (an empty queue cancels) and record where they started;
// the page-change question answers `confirmPageChange`; errors are recorded.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/ui/options_prompts.h"

namespace mv::test {

class ScriptedOptionsPrompts : public OptionsPrompts {
 public:
  std::deque<std::wstring> folderAnswers;
  std::vector<std::wstring> folderStarts;
  std::deque<std::wstring> reportAnswers;
  std::vector<std::wstring> reportStarts;
  bool confirmPageChange = true;
  int pageChangeQuestions = 0;
  std::vector<std::wstring> errors;

  std::optional<std::wstring> ChooseFolder(HWND, const std::wstring& start) override {
    folderStarts.push_back(start);
    return Next(folderAnswers);
  }
  std::optional<std::wstring> ChooseReportFile(HWND, const std::wstring& startFolder) override {
    reportStarts.push_back(startFolder);
    return Next(reportAnswers);
  }
  bool ConfirmPageChange(HWND) override {
    ++pageChangeQuestions;
    return confirmPageChange;
  }
  void ShowError(HWND, const std::wstring& text) override { errors.push_back(text); }

 private:
  static std::optional<std::wstring> Next(std::deque<std::wstring>& answers) {
    if (answers.empty()) return std::nullopt;
    std::wstring answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

}  // namespace mv::test
