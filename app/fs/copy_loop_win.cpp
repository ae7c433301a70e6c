#include "app/fs/copy_loop_win.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <span>

#include "app/fs/digest_win.h"
#include "app/fs/transfer_rate_win.h"
#include "common/sync_error_win.h"

namespace mv {

namespace {

int ClampToInt(std::int64_t value) { return static_cast<int>(std::min<std::int64_t>(value, INT_MAX)); }

int ChunkCount(std::int64_t sizeBytes, CopyChunks chunks) {
  return ClampToInt(sizeBytes / static_cast<std::int64_t>(chunks.first.size()));
}

// Progress and rate, then messages, when more than 75 ms passed since the last time.
void ShowProgressWhenDue(FileWorkProgress& progress, std::int64_t chunks, int maximum) {
  if (!progress.PumpDue()) return;
  if (progress.ShowsProgress()) {
    progress.SetItemProgress(ClampToInt(chunks), maximum);
    ShowTransferRate(progress);
  }
  progress.PumpNow();
}

// Where a loop reads each chunk and how its digest is taken. Handed over to
// the worker, the two chunks take turns: the loop reads into one while the
// worker digests the other, and waits for a chunk's digest before reading
// into it again. Otherwise every read goes to the first chunk and is digested
// at once. When the object ends, every digest handed over is complete.
class DigestedChunks {
 public:
  DigestedChunks(CopyChunks chunks, std::int64_t sizeBytes, LoopDigest digest)
      : chunks_(chunks), digest_(digest.context) {
    const bool severalChunks = sizeBytes > static_cast<std::int64_t>(chunks.first.size());
    if (digest_ && severalChunks && digest.worker && digest.worker->Start()) worker_ = digest.worker;
  }
  DigestedChunks(const DigestedChunks&) = delete;
  DigestedChunks& operator=(const DigestedChunks&) = delete;
  ~DigestedChunks() {
    if (worker_) worker_->WaitForAll();
  }

  // The chunk to read into next, which no digest uses any more.
  std::span<std::uint8_t> Next() {
    if (!worker_) return chunks_.first;
    turn_ ^= 1;
    worker_->WaitFor(tickets_[turn_]);
    return turn_ == 0 ? chunks_.first : chunks_.second;
  }
  // Digests what was read into the chunk Next gave last.
  void Digest(std::span<const std::uint8_t> read) {
    if (!digest_) return;
    if (worker_) {
      tickets_[turn_] = worker_->HandOver(*digest_, read);
    } else {
      HashUpdate(digest_, read.data(), read.size());
    }
  }

 private:
  CopyChunks chunks_;
  HashContext* digest_;
  ChunkDigester* worker_ = nullptr;
  std::array<ChunkDigester::Ticket, 2> tickets_{};
  std::size_t turn_ = 1;
};

}  // namespace

CopyLoopEnd RunCopyLoop(CopyLoopFiles files, CopyChunks chunks, std::int64_t sourceSizeBytes, LoopDigest digest,
                        CopyIo& io, FileWorkProgress& progress, std::int64_t& bytesWritten, TSyncError& err) {
  TransferMeter& meter = progress.Meter();
  Clock& clock = progress.Time();
  const int maximum = ChunkCount(sourceSizeBytes, chunks);
  progress.SetItemProgress(0, maximum);
  DigestedChunks turns(chunks, sourceSizeBytes, digest);
  std::int64_t count = 0;
  for (;;) {
    progress.WaitWhilePaused();
    meter.TransferredStart = clock.TickMs();
    const std::span<std::uint8_t> chunk = turns.Next();
    DWORD read = 0;
    if (!io.Read(files.source, chunk.data(), static_cast<DWORD>(chunk.size()), read)) {
      const bool locked = GetLastError() == ERROR_LOCK_VIOLATION;
      SetSyncError(L"FileRead", err);
      return locked ? CopyLoopEnd::LockViolation : CopyLoopEnd::ReadFailed;
    }
    if (read == 0) break;
    turns.Digest(chunk.first(read));
    DWORD written = 0;
    const bool wrote = io.Write(files.destination, chunk.data(), read, written);
    meter.TransferredTime += clock.TickMs() - meter.TransferredStart;
    meter.TransferredKB += std::llround(written / 1024.0);
    bytesWritten += written;
    if (!wrote || written < read) {
      SetSyncError(L"FileWrite", err);
      return CopyLoopEnd::WriteFailed;
    }
    ShowProgressWhenDue(progress, ++count, maximum);
  }
  if (progress.ShowsProgress()) progress.SetItemProgress(maximum, maximum);
  return CopyLoopEnd::Complete;
}

bool RunReadBackLoop(HANDLE file, CopyChunks chunks, std::int64_t sizeBytes, LoopDigest digest, CopyIo& io,
                     FileWorkProgress& progress) {
  LARGE_INTEGER start{};
  if (!SetFilePointerEx(file, start, nullptr, FILE_BEGIN)) return false;
  const int maximum = ChunkCount(sizeBytes, chunks);
  progress.SetItemProgress(0, maximum);
  DigestedChunks turns(chunks, sizeBytes, digest);
  std::int64_t count = 0;
  for (;;) {
    progress.WaitWhilePaused();
    const std::span<std::uint8_t> chunk = turns.Next();
    DWORD read = 0;
    if (!io.Read(file, chunk.data(), static_cast<DWORD>(chunk.size()), read)) return false;
    if (read == 0) return true;
    turns.Digest(chunk.first(read));
    ShowProgressWhenDue(progress, ++count, maximum);
  }
}

}  // namespace mv
