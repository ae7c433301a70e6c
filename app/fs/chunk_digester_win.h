#pragma once
// A thread that feeds the chunks a copy hands to it to their digests, in the
// order handed over, while the copy goes on reading and writing. One belongs
// to each thread that copies and is kept from one file to the next: starting
// a thread costs more than digesting a small file, under Wine most of all.
// The thread starts with the first Start and ends with the object.
//
// The hand-off uses a slim reader/writer lock and condition variables of the
// system: the C++ library's condition variable (MinGW's winpthreads) costs
// about a millisecond per hand-off under Wine, far more than digesting a chunk.

#include <windows.h>

#include <array>
#include <cstdint>
#include <span>

#include "app/fs/digest.h"
#include "common/handles_win.h"

namespace mv {

class ChunkDigester {
 public:
  // Identifies a handed-over chunk for WaitFor. The default value stands for
  // no chunk: waiting for it returns at once.
  using Ticket = std::uint64_t;

  ChunkDigester() = default;
  ChunkDigester(const ChunkDigester&) = delete;
  ChunkDigester& operator=(const ChunkDigester&) = delete;
  // Digests what is still handed over, then ends the thread.
  ~ChunkDigester();

  // Starts the thread unless it runs. False when the system cannot start
  // one; the caller then digests on its own thread.
  bool Start();

  // Hands data over to be fed to digest after everything handed over before;
  // waits only while kQueuedChunks chunks are already waiting. Neither data
  // nor digest may be touched by the caller until WaitFor(ticket) returns.
  // Call only after Start returned true.
  Ticket HandOver(HashContext& digest, std::span<const std::uint8_t> data);
  // Waits until the chunk of the ticket, and every one before it, is digested.
  void WaitFor(Ticket ticket);
  // Waits until every chunk handed over is digested.
  void WaitForAll();

  // Chunks that may wait for the thread at once: the copy loop's two.
  static constexpr std::size_t kQueuedChunks = 2;

 private:
  struct Chunk {
    HashContext* digest = nullptr;
    std::span<const std::uint8_t> data;
  };

  static DWORD WINAPI ThreadMain(void* self);
  void DigestUntilStopped();

  SRWLOCK lock_ = SRWLOCK_INIT;
  CONDITION_VARIABLE chunkQueued_ = CONDITION_VARIABLE_INIT;    // the thread waits on it for work
  CONDITION_VARIABLE chunkDigested_ = CONDITION_VARIABLE_INIT;  // callers wait on it for results
  std::array<Chunk, kQueuedChunks> queue_{};                    // ring, indexed by ticket
  Ticket handedOver_ = 0;                                       // the last ticket given out
  Ticket digested_ = 0;                                         // the last ticket digested
  bool stopping_ = false;
  UniqueKernelHandle thread_;
};

}  // namespace mv
