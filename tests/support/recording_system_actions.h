/*
 * Implements SystemActions for tests: calls that would act on the system append a short text to
 * calls, and queries answer from public fields the test fills beforehand. RunProgramAndWait runs
 * the caller's message pump a set number of times, so a test can make things happen while a
 * program seems to run, and OutlookWindowExists counts down so a polling loop ends after a chosen
 * number of asks.
 */
#pragma once
// A SystemActions stand-in: records every call as a short text ("start
// C:\a.exe -x", "message OkCancel Text", "exit Restart", ...) and answers as
// the test sets it up. Nothing is started, ended or powered off.

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/run/system_actions.h"

namespace mv::test {

class RecordingSystemActions final : public SystemActions {
 public:
  // Matches the exact path string only; no case or separator normalisation.
  bool FileExists(const std::wstring& path) override { return existingFiles.contains(path); }
  void StartProgram(const std::wstring& file, const std::wstring& params) override {
    // With empty params the text still ends in a space, e.g. "start C:\a.exe ".
    calls.push_back(L"start " + file + L" " + params);
  }
  void RunProgramAndWait(const std::wstring& file, const std::wstring& params,
                         const std::function<void()>& processMessages) override {
    calls.push_back(L"wait " + file + L" " + params);
    // With zero rounds the pump is never called.
    for (int round = 0; round < programWaitRounds; ++round) processMessages();
  }
  void RequestOutlookClose() override { calls.push_back(L"close outlook"); }
  // The window goes away after `outlookPollsLeft` asks.
  bool OutlookWindowExists() override { return outlookPollsLeft-- > 0; }
  std::optional<std::wstring> OutlookStartCommand() override { return outlookCommand; }
  // The prefix lets a test see that the converted path, not the raw one, was used later.
  std::wstring LongPath(const std::wstring& path) override { return L"long:" + path; }
  std::vector<RunningProcess> Processes() override { return processes; }
  void AskProcessToEnd(std::uint32_t id, std::uint32_t waitMs) override {
    calls.push_back(L"ask " + std::to_wstring(id) + L" " + std::to_wstring(waitMs));
  }
  void TerminateProcess(std::uint32_t id) override { calls.push_back(L"terminate " + std::to_wstring(id)); }
  MessageAnswer ShowMessage(const std::wstring& text, MessageButtons buttons) override {
    // The recorded text is the button set followed by the message text.
    calls.push_back(std::wstring(buttons == MessageButtons::Ok ? L"message Ok " : L"message OkCancel ") + text);
    return messageAnswer;
  }
  bool MyExitWindows(WindowsExit exit) override {
    calls.push_back(exit == WindowsExit::Restart ? L"exit Restart" : L"exit PowerOff");
    // Every exit request reports success.
    return true;
  }
  void Standby() override { calls.push_back(L"standby"); }

  // Counts exact matches only, so "start" alone never matches a recorded start.
  int Count(const std::wstring& call) const { return static_cast<int>(std::ranges::count(calls, call)); }

  std::vector<std::wstring> calls;
  std::set<std::wstring> existingFiles;
  int programWaitRounds = 0;
  // With 2 the window answers true, true, then false; the counter keeps falling below zero and
  // stays false.
  int outlookPollsLeft = 0;
  std::optional<std::wstring> outlookCommand;
  std::vector<RunningProcess> processes;
  MessageAnswer messageAnswer = MessageAnswer::Ok;
};

}  // namespace mv::test
