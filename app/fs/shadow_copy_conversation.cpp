#include "app/fs/shadow_copy_conversation.h"

#include <algorithm>
#include <iterator>

#include "common/path_text.h"
#include "common/shadow_handshake.h"

namespace mv {
namespace {

constexpr std::uint32_t kStartGraceMs = 500;
constexpr std::uint32_t kPollMs = 100;

}  // namespace

ShadowCopyConversation::ShadowCopyConversation(Registry& registry, FileWorkProgress& progress, const LangStrings& strings,
                                               ShadowHelperProcess& helper, std::wstring appDataDir)
    : values_(registry, kProgramKey),
      progress_(progress),
      strings_(strings),
      helper_(helper),
      appDataDir_(std::move(appDataDir)) {}

void ShadowCopyConversation::ConnectVSS(const std::wstring& snapshotDrive, ShadowCopyState& state) {
  state.VSSRunning = false;
  if (!WriteRequest(snapshotDrive)) return;

  progress_.SetActionText(strings_.Str(Msg::CreatingShadowCopy));
  progress_.SetPauseEnabled(false);
  progress_.PumpNow();

  helper_.Start();
  progress_.PumpedSleep(kStartGraceMs);
  WaitForAnswer();

  progress_.SetPauseEnabled(true);
  progress_.PumpNow();
  TakeSnapshotIfReady(snapshotDrive, state);
}

// The key is opened, not created: without the program key there is no
// conversation. Every value must be written, or the helper would act on a
// stale request.
bool ShadowCopyConversation::WriteRequest(const std::wstring& snapshotDrive) {
  if (!values_.Reg().KeyExists(values_.Path())) return false;
  const bool written[] = {
      values_.SetBool(kVssSyncFinishedValue, false),
      values_.SetBool(kVssRunningValue, true),
      values_.SetInt(kVssResponseValue, static_cast<std::int32_t>(ShadowResponse::NotStarted)),
      values_.SetText(kVssLogValue, WithTrailingBackslash(appDataDir_) + kVssLogFileName),
      values_.SetText(kVssDriveValue, snapshotDrive),
      values_.SetText(kVssSnapshotDirValue, L""),
  };
  return std::all_of(std::begin(written), std::end(written), [](bool ok) { return ok; });
}

// No time limit: only the helper (ending, clearing "VSSRunning", answering
// Ready) or the user's Cancel ends the wait.
void ShadowCopyConversation::WaitForAnswer() {
  while (helper_.IsRunning() && values_.BoolOr(kVssRunningValue, false) &&
         values_.IntOr(kVssResponseValue, 0) != static_cast<std::int32_t>(ShadowResponse::Ready)) {
    if (progress_.Cancelled()) {
      values_.SetBool(kVssSyncFinishedValue, true);
      return;
    }
    SleepRound();
  }
}

void ShadowCopyConversation::SleepRound() {
  progress_.Time().SleepMs(kPollMs);
  progress_.PumpNow();
}

// Besides a running helper that still holds "VSSRunning", the answer must be
// Ready with a snapshot root: a helper that was not yet seen when the wait
// began has not answered, and an empty root would turn the snapshot path into
// a path relative to the current folder.
void ShadowCopyConversation::TakeSnapshotIfReady(const std::wstring& snapshotDrive, ShadowCopyState& state) {
  if (progress_.Cancelled()) return;
  if (!helper_.IsRunning() || !values_.BoolOr(kVssRunningValue, false)) return;
  if (values_.IntOr(kVssResponseValue, 0) != static_cast<std::int32_t>(ShadowResponse::Ready)) return;
  const std::wstring snapshotDir = values_.TextOr(kVssSnapshotDirValue);
  if (snapshotDir.empty()) return;
  state.VSSSnapshotDir = WithTrailingBackslash(snapshotDir);
  state.VSSDrive = snapshotDrive;
  state.VSSRunning = true;
}

void ShadowCopyConversation::CloseLeftOverShadowCopy() {
  values_.Reg().CreateKey(values_.Path());
  if (values_.BoolOr(kVssRunningValue, false)) {
    values_.SetBool(kVssSyncFinishedValue, true);
    while (helper_.IsRunning() && !progress_.Cancelled()) {
      progress_.SetActionText(strings_.Str(Msg::WaitingForShadowCopyRelease));
      SleepRound();
    }
  }
  values_.SetBool(kVssRunningValue, false);
  for (const wchar_t* name : {kVssDriveValue, kVssSnapshotDirValue, kVssResponseValue, kVssLogValue}) {
    values_.Delete(name);
  }
}

void ShadowCopyConversation::ReleaseShadowCopy(ShadowCopyState& state) {
  state.VSSRunning = false;
  values_.Reg().CreateKey(values_.Path());
  values_.SetBool(kVssSyncFinishedValue, true);
  for (const wchar_t* name : {kVssDriveValue, kVssSnapshotDirValue, kVssResponseValue}) values_.Delete(name);
}

}  // namespace mv
