#pragma once
// How the file-system layer takes part in the run that uses it: scan, copy,
// digest, removal and the shadow-copy conversation report warnings, the
// current item, its progress and the bytes transferred through this seam, ask
// it whether to cancel, wait on it while paused, and give the message progress
// its turn. The run implements it over its view and its progress.

#include <cstdint>
#include <string>

#include "common/clock.h"

namespace mv {

// The transfer meter of the copy loop: time spent reading and writing and the
// kilobytes written, for the transfer rate.
struct TransferMeter {
  std::uint64_t TransferredTime = 0;   // milliseconds spent reading and writing
  std::uint64_t TransferredStart = 0;  // tick at the start of the current chunk
  std::int64_t TransferredKB = 0;
};

// Digests of the file just copied (source) and of its copy (destination),
// compared by the verification; the copy clears both when it starts.
struct CopyDigests {
  std::wstring SyncFile1Hash;
  std::wstring SyncFile2Hash;
};

class FileWorkProgress {
 public:
  virtual ~FileWorkProgress() = default;

  // The message progress: Pump processes messages when more than 75 ms passed
  // since the last time (true when it did), PumpDue says whether that is so,
  // PumpNow processes them at once, PumpedSleep waits in rounds of 100 ms.
  virtual bool Pump() = 0;
  virtual bool PumpDue() = 0;
  virtual void PumpNow() = 0;
  virtual void PumpedSleep(std::uint32_t ms) = 0;
  // Holds while the run is paused and not cancelled, processing messages.
  virtual void WaitWhilePaused() = 0;
  virtual bool Cancelled() = 0;
  virtual Clock& Time() = 0;

  // The current item and its progress. The bar and the rate are only worth
  // feeding while ShowsProgress.
  virtual void SetActionText(const std::wstring& text) = 0;
  // `path` shortened to the action label's width less `reserveWidthPx`,
  // followed by `suffix`.
  virtual void SetActionPathText(const std::wstring& path, int reserveWidthPx, const std::wstring& suffix) = 0;
  virtual void SetPauseEnabled(bool enabled) = 0;
  virtual bool ShowsProgress() = 0;
  virtual void SetItemProgress(int position, int maximum) = 0;
  virtual void SetTransferRateText(const std::wstring& text) = 0;

  virtual TransferMeter& Meter() = 0;
  virtual CopyDigests& Digests() = 0;

  // A line in the run's report and summary; the run then has warnings.
  virtual void RecordWarning(const std::wstring& line) = 0;
  // The run has warnings whose lines went elsewhere (the scan's own list).
  virtual void MarkWarnings() = 0;
};

}  // namespace mv
