#include "app/fs/copy_loop_win.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "app/fs/digest_win.h"
#include "app/fs/transfer_rate.h"
#include "app/fs/transfer_rate_win.h"
#include "common/sync_error_win.h"

namespace mv {

namespace {

int ClampToInt(std::int64_t value) { return static_cast<int>(std::min<std::int64_t>(value, INT_MAX)); }

int ChunkCount(std::int64_t sizeBytes, std::span<std::uint8_t> buffer) {
  return ClampToInt(sizeBytes / static_cast<std::int64_t>(buffer.size()));
}

// Progress and rate, then messages, when more than 75 ms passed since the last time.
void ShowProgressWhenDue(FileWorkProgress& progress, std::int64_t chunks, int maximum) {
  if (!progress.PumpDue()) return;
  if (progress.ShowsProgress()) {
    progress.SetItemProgress(ClampToInt(chunks), maximum);
    const TransferMeter& meter = progress.Meter();
    if (meter.TransferredTime > kTransferRateMinTimeMs)
      progress.SetTransferRateText(TransferRateText(meter.TransferredKB, meter.TransferredTime));
  }
  progress.PumpNow();
}

}  // namespace

CopyLoopEnd RunCopyLoop(CopyLoopFiles files, std::span<std::uint8_t> buffer, std::int64_t sourceSizeBytes,
                        HashContext* digest, CopyIo& io, FileWorkProgress& progress, std::int64_t& bytesWritten,
                        TSyncError& err) {
  TransferMeter& meter = progress.Meter();
  Clock& clock = progress.Time();
  const int maximum = ChunkCount(sourceSizeBytes, buffer);
  progress.SetItemProgress(0, maximum);
  std::int64_t chunks = 0;
  for (;;) {
    progress.WaitWhilePaused();
    meter.TransferredStart = clock.TickMs();
    DWORD read = 0;
    if (!io.Read(files.source, buffer.data(), static_cast<DWORD>(buffer.size()), read)) {
      const bool locked = GetLastError() == ERROR_LOCK_VIOLATION;
      SetSyncError(L"FileRead", err);
      return locked ? CopyLoopEnd::LockViolation : CopyLoopEnd::ReadFailed;
    }
    if (read == 0) break;
    if (digest) HashUpdate(digest, buffer.data(), read);
    DWORD written = 0;
    const bool wrote = io.Write(files.destination, buffer.data(), read, written);
    meter.TransferredTime += clock.TickMs() - meter.TransferredStart;
    meter.TransferredKB += std::llround(written / 1024.0);
    bytesWritten += written;
    if (!wrote || written < read) {
      SetSyncError(L"FileWrite", err);
      return CopyLoopEnd::WriteFailed;
    }
    ShowProgressWhenDue(progress, ++chunks, maximum);
  }
  if (progress.ShowsProgress()) progress.SetItemProgress(maximum, maximum);
  return CopyLoopEnd::Complete;
}

bool RunReadBackLoop(HANDLE file, std::span<std::uint8_t> buffer, std::int64_t sizeBytes, HashContext& digest,
                     CopyIo& io, FileWorkProgress& progress) {
  LARGE_INTEGER start{};
  if (!SetFilePointerEx(file, start, nullptr, FILE_BEGIN)) return false;
  const int maximum = ChunkCount(sizeBytes, buffer);
  progress.SetItemProgress(0, maximum);
  std::int64_t chunks = 0;
  for (;;) {
    progress.WaitWhilePaused();
    DWORD read = 0;
    if (!io.Read(file, buffer.data(), static_cast<DWORD>(buffer.size()), read)) return false;
    if (read == 0) return true;
    HashUpdate(&digest, buffer.data(), read);
    ShowProgressWhenDue(progress, ++chunks, maximum);
  }
}

}  // namespace mv
