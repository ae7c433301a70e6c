/*
 * Implements every RunView call either as a record in a public field that the test reads
 * afterwards, or as a call into a script the test sets beforehand. ProcessMessages, AskConflict
 * and ShowPreview are the three script hooks, and they are how a test acts in the middle of a run.
 * Texts and panel setups are appended to lists, so their order survives. Progress positions and
 * the remaining text keep only their latest value.
 */
#pragma once
// A RunView for tests: records what the run shows and runs a script on every
// message processing (to press Pause or Cancel at a chosen moment).

#include <functional>
#include <string>
#include <vector>

#include "app/run/run_view.h"

namespace mv::test {

class ScriptedRunView final : public RunView {
 public:
  void ProcessMessages() override {
    // The round is counted before the script runs, so a script can read messageRounds to act on a
    // chosen round, such as cancelling on round 3.
    ++messageRounds;
    if (onMessages) onMessages();
  }
  bool IsMainWindowVisible() override { return visible; }
  void SetActionText(const std::wstring& text) override { actionTexts.push_back(text); }
  // The int argument is dropped. Path plus suffix goes into the same list as plain action texts,
  // so the order across both kinds of call is kept.
  void SetActionPathText(const std::wstring& path, int, const std::wstring& suffix) override {
    actionTexts.push_back(path + suffix);
  }
  void SetItemProgress(int position, int maximum) override {
    // Each call overwrites the previous values, so after a run only the last position and maximum
    // can be checked.
    itemPosition = position;
    itemMaximum = maximum;
  }
  void SetTotalProgress(int position, int maximum) override {
    totalPosition = position;
    totalMaximum = maximum;
  }
  void SetRemainingText(const std::wstring& text) override { remainingText = text; }
  void SetTransferRateText(const std::wstring& text) override { transferRateTexts.push_back(text); }
  void FlushProgress() override {}
  void SetPauseEnabled(bool enabled) override { pauseEnabled = enabled; }
  void ShowProgressPanel(const ProgressPanelSetup& setup) override { progressPanels.push_back(setup); }
  // Answers with `answerConflict` when set, else with the first answer.
  ConflictReply AskConflict(const ConflictQuestion& question) override {
    questions.push_back(question);
    // Every question is recorded before it is answered, including those the script answers.
    return answerConflict ? answerConflict(question) : ConflictReply{};
  }
  // The script may change check states and set the run's PreviewClicked.
  void ShowPreview(PreviewLists& lists) override {
    ++previewsShown;
    // The script gets the lists themselves, so check states it changes are what the run goes on to
    // use.
    if (onPreview) onPreview(lists);
  }
  void ShowProgressInsteadOfPreview() override { ++progressAfterPreview; }
  void SetTrayIcons(TrayIconSet set) override { trayIcons.push_back(set); }
  void StartTrayAnimation() override { ++trayAnimationStarts; }
  void SetTrayHint(const std::wstring& text) override { trayHints.push_back(text); }
  void ShowIdle() override { ++idleShown; }
  void ShowWarning(const std::wstring& text) override { warnings.push_back(text); }

  bool visible = true;
  std::function<void()> onMessages;
  int messageRounds = 0;
  std::vector<std::wstring> actionTexts;
  std::vector<std::wstring> transferRateTexts;
  std::wstring remainingText;
  int itemPosition = 0, itemMaximum = 0, totalPosition = 0, totalMaximum = 0;
  // Starts enabled, so a test sees false only after the run has actually disabled Pause.
  bool pauseEnabled = true;
  std::vector<ProgressPanelSetup> progressPanels;
  std::function<ConflictReply(const ConflictQuestion&)> answerConflict;
  std::vector<ConflictQuestion> questions;
  std::function<void(PreviewLists&)> onPreview;
  int previewsShown = 0;
  int progressAfterPreview = 0;
  std::vector<TrayIconSet> trayIcons;
  int trayAnimationStarts = 0;
  std::vector<std::wstring> trayHints;
  int idleShown = 0;
  std::vector<std::wstring> warnings;
};

}  // namespace mv::test
