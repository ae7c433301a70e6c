/*
 * Drives the helper's side of one request through registry values under the program key. Run reads
 * the drive, answers Started and Creating, and lets the maker build the snapshot while polling
 * whether the program still wants it. It then publishes the snapshot root, answers Ready, waits
 * until the snapshot is no longer wanted and releases it. Every way out goes through End, which
 * logs the reason and clears "VSSRunning"; Refuse answers Refused first.
 */
#include "shadowhost/host_session.h"

#include "common/path_text.h"
#include "common/reg_values.h"
#include "common/shadow_handshake.h"

namespace mv {
namespace {

constexpr std::uint32_t kPollMs = 100;

class Session {
 public:
  Session(Registry& registry, Clock& clock, SnapshotMaker& maker, HostLog& log)
      : values_(registry, kProgramKey), clock_(clock), maker_(maker), log_(log) {}

  HostOutcome Run() {
    const std::wstring drive = values_.TextOr(kVssDriveValue);
    log_.Line(L"Request for drive \"" + drive + L"\"");
    // Checked before the drive, so a request that was already withdrawn ends as Abandoned rather
    // than Refused.
    if (!StillWanted()) return End(HostOutcome::Abandoned, L"The program no longer waits for a snapshot");
    if (!IsDriveRoot(drive)) return Refuse(L"\"" + drive + L"\" is not the root of a drive");
    Answer(ShadowResponse::Started);

    Answer(ShadowResponse::Creating);
    std::wstring error;
    const auto snapshotDir = maker_.Create(drive, [this] { return !StillWanted(); }, error);
    if (!snapshotDir) {
      // A failed Create counts as abandoned whenever the program no longer waits, whatever error
      // the maker gave.
      if (!StillWanted()) return End(HostOutcome::Abandoned, L"Snapshot abandoned before it was ready");
      return Refuse(L"No snapshot: " + error);
    }
    // Published before Ready, so the directory value is already set by the time the program sees
    // Ready.
    values_.SetText(kVssSnapshotDirValue, WithTrailingBackslash(*snapshotDir));
    Answer(ShadowResponse::Ready);
    log_.Line(L"Snapshot ready at \"" + WithTrailingBackslash(*snapshotDir) + L"\"");

    while (StillWanted()) clock_.SleepMs(kPollMs);
    maker_.Release();
    return End(HostOutcome::Released, L"Snapshot released");
  }

 private:
  // The program wants the snapshot while it keeps "VSSRunning" set and has
  // not set "VSSSyncFinished"; a missing value counts as not wanted.
  bool StillWanted() const {
    // Both defaults mean not wanted: a missing "VSSRunning" reads as false, and a missing
    // "VSSSyncFinished" reads as true.
    return values_.BoolOr(kVssRunningValue, false) && !values_.BoolOr(kVssSyncFinishedValue, true);
  }

  void Answer(ShadowResponse response) { values_.SetInt(kVssResponseValue, static_cast<std::int32_t>(response)); }

  HostOutcome Refuse(const std::wstring& reason) {
    Answer(ShadowResponse::Refused);
    return End(HostOutcome::Refused, reason);
  }

  // "VSSResponse" is not touched here: after a release the program has
  // deleted it and it must stay deleted.
  HostOutcome End(HostOutcome outcome, const std::wstring& reason) {
    log_.Line(reason);
    values_.SetBool(kVssRunningValue, false);
    return outcome;
  }

  RegValues values_;
  Clock& clock_;
  SnapshotMaker& maker_;
  HostLog& log_;
};

}  // namespace

bool IsDriveRoot(const std::wstring& text) {
  // For example "C:\" and "d:\" pass, while "C:", "C:/" and "1:\" fail.
  if (text.size() != 3 || text[1] != L':' || text[2] != L'\\') return false;
  const wchar_t letter = text[0];
  return (letter >= L'A' && letter <= L'Z') || (letter >= L'a' && letter <= L'z');
}

HostOutcome RunHostSession(Registry& registry, Clock& clock, SnapshotMaker& maker, HostLog& log) {
  return Session(registry, clock, maker, log).Run();
}

}  // namespace mv
