#pragma once
// Everything a run shows on the screen or asks the user goes through this
// seam. The main window implements it; tests implement it with scripted
// answers, so the run and the file-system layer are tested without windows.

#include <string>

#include "app/run/conflict_answers.h"
#include "common/message_pump.h"

namespace mv {

class PreviewLists;

// One conflict question as the dialog shows it: the kind decides which radio
// buttons it offers; the two full paths and their time stamps are shown and
// hinted. Which side holds the file is told by the found flags alone: a file
// may have no time stamp (-1.0), and a missing one a date left from the scan.
struct ConflictQuestion {
  ConflictKind kind = ConflictKind::NotRecorded;
  std::wstring path1;
  std::wstring path2;
  double date1 = -1.0;
  double date2 = -1.0;
  bool found1 = false;  // the file exists in Folder 1
  bool found2 = false;  // the file exists in Folder 2
};

// What the progress panel shows for the whole run.
struct ProgressPanelSetup {
  std::wstring jobName;
  std::wstring folder1;  // the job folders, with trailing backslash
  std::wstring folder2;
  bool dirDown = false;  // copies Folder 1 -> Folder 2
  bool dirUp = false;    // copies Folder 2 -> Folder 1
};

// The tray icon's image sets.
enum class TrayIconSet { Normal, Paused };

// The tray icon's hint while no run is in progress; the tray starts with it
// and the end of every run sets it again.
inline constexpr wchar_t kIdleTrayHint[] = L"Mirrovantica";

// ProcessMessages processes the pending window messages (pause, cancel,
// timers, a second instance's hand-over reach the run this way).
class RunView : public MessageProcessor {
 public:
  // Whether the main window is shown; progress bars are only fed then.
  virtual bool IsMainWindowVisible() = 0;

  // The action label of the progress panel.
  virtual void SetActionText(const std::wstring& text) = 0;
  // The action label: `path` shortened with an ellipsis so that it fits the
  // width of the panel's first folder label less `reserveWidthPx` pixels,
  // followed by `suffix`.
  virtual void SetActionPathText(const std::wstring& path, int reserveWidthPx, const std::wstring& suffix) = 0;

  // The current-item bar and the run's total bar.
  virtual void SetItemProgress(int position, int maximum) = 0;
  virtual void SetTotalProgress(int position, int maximum) = 0;
  virtual void SetRemainingText(const std::wstring& text) = 0;
  virtual void SetTransferRateText(const std::wstring& text) = 0;
  // Puts on the screen at once the progress values above that the view may
  // hold back to refresh the screen at a steady rate (SteadyRunView); the run
  // calls it when a phase ends. A view that shows every value as it comes
  // has nothing to do.
  virtual void FlushProgress() = 0;
  virtual void SetPauseEnabled(bool enabled) = 0;

  // Fills the progress panel (job, both folders shortened to fit, direction
  // boxes, both bars at 0) and shows it in place of the other pages.
  virtual void ShowProgressPanel(const ProgressPanelSetup& setup) = 0;
  // Asks a conflict question modally; the reply's answer lies in
  // 1..AnswerCount(question.kind).
  virtual ConflictReply AskConflict(const ConflictQuestion& question) = 0;
  // Shows the planned preview lists (sorted, counts in the tab captions) and
  // brings the window to the front. The run then waits, processing messages,
  // until RunState::PreviewClicked is no longer Waiting; the panel's buttons
  // and the list check boxes act on `lists` and the run state meanwhile.
  virtual void ShowPreview(PreviewLists& lists) = 0;
  // The progress panel replaces the preview (its execution starts).
  virtual void ShowProgressInsteadOfPreview() = 0;
  virtual void SetTrayIcons(TrayIconSet set) = 0;
  // The run has begun: the tray icon cycles through its normal images until
  // ShowIdle, when the program's option "AnimatedIcon" is on. The paused
  // images still win while they are chosen.
  virtual void StartTrayAnimation() = 0;
  virtual void SetTrayHint(const std::wstring& text) = 0;
  // The end of a run: the tray is back to normal with the hint
  // "Mirrovantica" and no longer cycles, the run's panels are hidden and the
  // main panel shows.
  virtual void ShowIdle() = 0;
  // A warning box titled "Mirrovantica".
  virtual void ShowWarning(const std::wstring& text) = 0;
};

}  // namespace mv
