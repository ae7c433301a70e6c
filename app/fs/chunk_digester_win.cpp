/*
 * Feeds handed-over chunks to their digests on one worker thread, coordinated by one lock and two
 * condition variables. HandOver numbers each chunk with the next ticket and places it in a
 * two-slot ring. The worker takes the chunks in ticket order, digests each one outside the lock
 * and advances digested_. WaitFor and WaitForAll sleep until digested_ reaches the ticket they
 * need.
 */
#include "app/fs/chunk_digester_win.h"

#include "app/fs/digest_win.h"

namespace mv {

namespace {

// Holds a slim lock exclusively for one scope.
class ExclusiveLock {
 public:
  explicit ExclusiveLock(SRWLOCK& lock) : lock_(lock) { AcquireSRWLockExclusive(&lock_); }
  ExclusiveLock(const ExclusiveLock&) = delete;
  ExclusiveLock& operator=(const ExclusiveLock&) = delete;
  ~ExclusiveLock() { ReleaseSRWLockExclusive(&lock_); }

 private:
  SRWLOCK& lock_;
};

}  // namespace

ChunkDigester::~ChunkDigester() {
  if (!thread_) return;
  {
    ExclusiveLock hold(lock_);
    // This is set under the lock, so the worker cannot test it and fall asleep between the set and
    // the wake below.
    stopping_ = true;
  }
  WakeConditionVariable(&chunkQueued_);
  // The worker finishes every chunk still queued before it acts on stopping_, so the join returns
  // only after all digests are complete.
  WaitForSingleObject(thread_.Get(), INFINITE);
}

bool ChunkDigester::Start() {
  if (!thread_) thread_.Reset(CreateThread(nullptr, 0, &ChunkDigester::ThreadMain, this, 0, nullptr));
  return thread_.Valid();
}

ChunkDigester::Ticket ChunkDigester::HandOver(HashContext& digest, std::span<const std::uint8_t> data) {
  Ticket ticket = 0;
  {
    ExclusiveLock hold(lock_);
    while (handedOver_ - digested_ >= kQueuedChunks) SleepConditionVariableSRW(&chunkDigested_, &lock_, INFINITE, 0);
    ticket = ++handedOver_;
    queue_[ticket % kQueuedChunks] = Chunk{&digest, data};
  }
  WakeConditionVariable(&chunkQueued_);
  return ticket;
}

void ChunkDigester::WaitFor(Ticket ticket) {
  ExclusiveLock hold(lock_);
  while (digested_ < ticket) SleepConditionVariableSRW(&chunkDigested_, &lock_, INFINITE, 0);
}

void ChunkDigester::WaitForAll() {
  ExclusiveLock hold(lock_);
  while (digested_ < handedOver_) SleepConditionVariableSRW(&chunkDigested_, &lock_, INFINITE, 0);
}

DWORD WINAPI ChunkDigester::ThreadMain(void* self) {
  static_cast<ChunkDigester*>(self)->DigestUntilStopped();
  return 0;
}

// Digests outside the lock, so that the caller can hand the next chunk over
// meanwhile; ends once stopping with nothing left to digest.
void ChunkDigester::DigestUntilStopped() {
  AcquireSRWLockExclusive(&lock_);
  for (;;) {
    while (digested_ == handedOver_ && !stopping_) SleepConditionVariableSRW(&chunkQueued_, &lock_, INFINITE, 0);
    if (digested_ == handedOver_) break;
    // Ticket t lives in slot t % kQueuedChunks, so digested_ + 1 is the oldest chunk still
    // waiting.
    const Chunk chunk = queue_[(digested_ + 1) % kQueuedChunks];
    ReleaseSRWLockExclusive(&lock_);
    HashUpdate(chunk.digest, chunk.data.data(), chunk.data.size());
    AcquireSRWLockExclusive(&lock_);
    ++digested_;
    // All waiters are woken, because HandOver, WaitFor and WaitForAll each wait on this variable
    // for a different condition.
    WakeAllConditionVariable(&chunkDigested_);
  }
  ReleaseSRWLockExclusive(&lock_);
}

}  // namespace mv
