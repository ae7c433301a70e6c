/*
 * Builds the hover line from the job's registry values as styled segments and flattens it to plain
 * text. HoverScroll is driven by a timer: Start returns the first delay and each Step returns the
 * next one, which the caller uses to arm its timer again.
 */
#include "app/jobs/job_hover_line.h"

#include "app/jobs/job_values.h"
#include "common/reg_values.h"

namespace mv {

namespace {

constexpr wchar_t kLeftArrow[] = L"\U0001F808";
constexpr wchar_t kRightArrow[] = L"\U0001F80A";

}  // namespace

std::wstring DirectionSign(bool dirDown, bool dirUp) {
  // With both flags the left arrow comes first; with neither flag the code falls through to the
  // left arrow alone.
  if (dirDown && dirUp) return std::wstring(kLeftArrow) + kRightArrow;
  return dirDown ? kRightArrow : kLeftArrow;
}

HoverLine ComposeHoverLine(Registry& reg, const JobName& job, std::optional<RunOutcome> outcome,
                           const LangStrings& strings) {
  const RegValues values(reg, JobKeyPath(job));
  HoverLine line;
  line.outcome = outcome;
  line.segments = {
      {HoverStyle::Bold, job.Text()},
      {HoverStyle::Plain, L"   "},
      {HoverStyle::Folder, values.TextOr(jv::Dir1)},
      {HoverStyle::Plain, L" "},
      {HoverStyle::Direction, DirectionSign(values.BoolOr(jv::DirDown, false), values.BoolOr(jv::DirUp, false))},
      {HoverStyle::Plain, L" "},
      {HoverStyle::Folder, values.TextOr(jv::Dir2)},
  };
  if (!outcome) return line;
  std::wstring text = L" " + strings.Str(MsgAfter(Msg::LastSyncSucceeded, static_cast<int>(*outcome)));
  if (values.Exists(jv::LastReport)) text += L" " + strings.Str(Msg::ReportAvailable);
  line.segments.push_back({HoverStyle::Plain, L"   "});
  line.segments.push_back({HoverStyle::OutcomeIcon, L""});
  line.segments.push_back({HoverStyle::Plain, text});
  return line;
}

std::wstring PlainText(const HoverLine& line) {
  std::wstring text;
  for (const HoverSegment& segment : line.segments) text += segment.text;
  return text;
}

int HoverScroll::Start(int overflowPx) {
  overflowPx_ = overflowPx > 0 ? overflowPx : 0;
  offsetPx_ = 0;
  directionPx_ = 1;
  return Running() ? kFirstStepMs : 0;
}

int HoverScroll::Step() {
  if (!Running()) return 0;
  offsetPx_ += directionPx_;
  // The offset moves one pixel per step; reaching 0 or the overflow turns it round and returns the
  // end pause. With overflow 3: offsets 1 and 2 at 40 ms each, 3 pauses 3000 ms, then 2, 1, and 0
  // pauses again.
  if (offsetPx_ <= 0 || offsetPx_ >= overflowPx_) {
    directionPx_ = -directionPx_;
    return kEndPauseMs;
  }
  return kStepMs;
}

}  // namespace mv
