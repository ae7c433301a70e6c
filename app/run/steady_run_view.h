#pragma once
// A RunView between a run and the screen that refreshes the progress display
// at a steady rate: the action text, both bars, the remaining-files text and
// the transfer rate, which a run sets for every item, are kept here and only
// the latest of them reach the screen, at most once per pump interval
// (kPumpIntervalMs). Every screen update costs a round trip to the display,
// so a run that showed each item would spend more time showing than working.
//
// A value reaches the screen at once when nothing was written for a whole
// interval, else when the message pump runs after the interval has passed;
// FlushProgress and everything that shows or asks something else (a
// question, the preview, a warning, the panels) write the held values first,
// so the last state is always on the screen before the run moves on. A value
// equal to the one on the screen is not written again. A path in the action
// text is shortened to the label's width only when it is written, since that
// measures the text on the screen.

#include <cstdint>
#include <optional>
#include <string>

#include "app/run/run_view.h"
#include "common/clock.h"

namespace mv {

class SteadyRunView final : public RunView {
 public:
  // `screen` and `clock` must outlive this object.
  SteadyRunView(RunView& screen, Clock& clock) : screen_(screen), clock_(clock) {}

  // Writes the held values when an interval has passed, then processes the
  // pending messages.
  void ProcessMessages() override;
  bool IsMainWindowVisible() override { return screen_.IsMainWindowVisible(); }
  void SetActionText(const std::wstring& text) override;
  void SetActionPathText(const std::wstring& path, int reserveWidthPx, const std::wstring& suffix) override;
  void SetItemProgress(int position, int maximum) override;
  void SetTotalProgress(int position, int maximum) override;
  void SetRemainingText(const std::wstring& text) override;
  void SetTransferRateText(const std::wstring& text) override;
  void FlushProgress() override;
  void SetPauseEnabled(bool enabled) override { screen_.SetPauseEnabled(enabled); }
  // The panel starts from its own values: nothing held before is written
  // again unless the run sets it anew.
  void ShowProgressPanel(const ProgressPanelSetup& setup) override;
  ConflictReply AskConflict(const ConflictQuestion& question) override;
  void ShowPreview(PreviewLists& lists) override;
  void ShowProgressInsteadOfPreview() override;
  void SetTrayIcons(TrayIconSet set) override { screen_.SetTrayIcons(set); }
  void StartTrayAnimation() override { screen_.StartTrayAnimation(); }
  void SetTrayHint(const std::wstring& text) override { screen_.SetTrayHint(text); }
  void ShowIdle() override;
  void ShowWarning(const std::wstring& text) override;

 private:
  struct Bar {
    int position = 0;
    int maximum = 0;
    bool operator==(const Bar&) const = default;
  };

  // The action text as the run set it: `text` alone, or a path in `text`
  // that is shortened to the label less `reserveWidthPx`, then `suffix`.
  struct Action {
    std::wstring text;
    std::optional<int> reserveWidthPx;
    std::wstring suffix;
    bool operator==(const Action&) const = default;
  };

  // The value a run asked for last and the value on the screen; either is
  // empty while not known.
  template <class Value>
  struct Slot {
    std::optional<Value> wanted;
    std::optional<Value> shown;

    bool Changed() const { return wanted && wanted != shown; }
  };

  // Writes the held values when a whole interval passed since the last write.
  void WriteWhenDue();
  // Writes the values that differ from the screen's now.
  void Write();
  void WriteAction(const Action& action);
  bool AnyChanged() const;

  RunView& screen_;
  Clock& clock_;
  std::optional<std::uint64_t> lastWriteMs_;
  Slot<Action> action_;
  Slot<Bar> item_;
  Slot<Bar> total_;
  Slot<std::wstring> remaining_;
  Slot<std::wstring> transferRate_;
};

}  // namespace mv
