/*
 * Answers the wizard's folder and file dialogs from two separate queues and records the title and
 * start folder of every call. Warnings and beeps only record, in a list and a counter. Each queued
 * entry is itself optional, so a test can place a cancel in the middle of a sequence of answers.
 */
#pragma once
// WizardPrompts for tests: dialogs answer from queues filled by the test
// (an empty queue cancels), and warnings, beeps and the dialogs' arguments
// are recorded.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "app/jobs/ui/wizard_prompts.h"

namespace mv {

class ScriptedWizardPrompts : public WizardPrompts {
 public:
  struct DialogCall {
    std::wstring title;
    std::wstring start;
  };

  std::deque<std::optional<std::wstring>> folderAnswers;
  std::deque<std::optional<std::wstring>> fileAnswers;
  std::vector<DialogCall> folderCalls;
  std::vector<DialogCall> fileCalls;
  std::vector<std::wstring> warnings;
  int beeps = 0;

  // The call is recorded even when the queue is empty, so a cancelled dialog still shows up in
  // folderCalls.
  std::optional<std::wstring> ChooseFolder(HWND, const std::wstring& title, const std::wstring& start) override {
    folderCalls.push_back({title, start});
    return Next(folderAnswers);
  }
  std::optional<std::wstring> ChooseFile(HWND, const std::wstring& title, const std::wstring& startFolder) override {
    fileCalls.push_back({title, startFolder});
    return Next(fileAnswers);
  }
  void Warn(HWND, const std::wstring& text) override { warnings.push_back(text); }
  void Beep() override { ++beeps; }

 private:
  // Answers are used in the order they were queued. A queue holding {"C:\\a", nothing} answers
  // "C:\\a", then a cancel, and then a cancel on every later call, because a drained queue also
  // yields nothing.
  static std::optional<std::wstring> Next(std::deque<std::optional<std::wstring>>& answers) {
    if (answers.empty()) return std::nullopt;
    std::optional<std::wstring> answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

}  // namespace mv
