#pragma once
// The line under the job list that describes the entry under the mouse: the
// job name in bold, the two folders in the accent colour with the direction
// sign between them, and the outcome of the last run with its icon.

#include <optional>
#include <string>
#include <vector>

#include "app/jobs/job_list_model.h"
#include "app/jobs/job_name.h"
#include "common/language.h"
#include "common/registry.h"

namespace mv {

// Direction is the direction sign, which the window draws as arrows (fonts
// rarely carry those characters).
enum class HoverStyle { Bold, Folder, Plain, Direction, OutcomeIcon };

struct HoverSegment {
  HoverStyle style = HoverStyle::Plain;
  std::wstring text;  // empty for the icon
  bool operator==(const HoverSegment&) const = default;
};

struct HoverLine {
  std::vector<HoverSegment> segments;
  std::optional<RunOutcome> outcome;  // the icon to draw in the OutcomeIcon segment
};

// Both directions "🠈🠊", Folder 1 to Folder 2 only "🠊", otherwise "🠈".
std::wstring DirectionSign(bool dirDown, bool dirUp);

// The line for a job whose entry shows `outcome`. The outcome part (icon and
// Str262, Str263 or Str264, then Str265 when the job has "LastReport") is
// there only when the entry has an outcome.
HoverLine ComposeHoverLine(Registry& reg, const JobName& job, std::optional<RunOutcome> outcome,
                           const LangStrings& strings);

// The line's texts joined, the icon left out.
std::wstring PlainText(const HoverLine& line);

// The sideways scrolling of a line wider than its space: one pixel every
// 40 ms, the first step 30 ms after the start, and a pause of 3 seconds at
// either end before it turns round.
class HoverScroll {
 public:
  static constexpr int kFirstStepMs = 30;
  static constexpr int kStepMs = 40;
  static constexpr int kEndPauseMs = 3000;

  // Starts over at offset 0 for a line `overflowPx` wider than its space.
  // Returns the delay until the first step, or 0 when the line fits.
  int Start(int overflowPx);
  void Stop() { overflowPx_ = 0; offsetPx_ = 0; }
  // Takes one step; returns the delay until the next one.
  int Step();
  int OffsetPx() const { return offsetPx_; }
  bool Running() const { return overflowPx_ > 0; }

 private:
  int overflowPx_ = 0;
  int offsetPx_ = 0;
  int directionPx_ = 1;
};

}  // namespace mv
