#pragma once
// The read/write loop of a file copy: the buffer's chunks reused for every
// read, pause between chunks, the digest fed from the same chunks, progress
// and transfer rate shown at most every 75 ms; and the loop that reads the
// copy back for its verification.
//
// A file of more than one chunk is digested on the copying thread's digester
// while the loop goes on: the loop reads into one chunk while the digester
// works on the other. A file of one chunk or less is digested inline, which
// costs less than handing it over.

#include <windows.h>

#include <cstdint>

#include "app/fs/chunk_digester_win.h"
#include "app/fs/copy_buffer.h"
#include "app/fs/copy_io_win.h"
#include "app/fs/digest.h"
#include "app/fs/file_work_progress.h"
#include "common/sync_error.h"

namespace mv {

enum class CopyLoopEnd {
  Complete,       // a read returned 0 bytes
  ReadFailed,     // err holds "FileRead"
  LockViolation,  // a read failed with ERROR_LOCK_VIOLATION; err holds "FileRead"
  WriteFailed,    // fewer bytes written than read; err holds "FileWrite"
};

struct CopyLoopFiles {
  HANDLE source;
  HANDLE destination;
};

// The digest a loop feeds and the thread that may compute it. Whichever way
// a loop ends, every byte it read is in the digest when it returns.
struct LoopDigest {
  HashContext* context = nullptr;   // null: nothing computed
  ChunkDigester* worker = nullptr;  // null: computed on the loop's own thread
};

// Copies from source to destination until a read returns nothing, counting
// the bytes written into bytesWritten. Cancel does not stop the loop; it only
// ends a pause.
CopyLoopEnd RunCopyLoop(CopyLoopFiles files, CopyChunks chunks, std::int64_t sourceSizeBytes, LoopDigest digest,
                        CopyIo& io, FileWorkProgress& progress, std::int64_t& bytesWritten, TSyncError& err);

// Reads the written file back from its start through the same handle and
// feeds every byte to the digest (whose context must be given), pausing and
// showing progress as the copy loop does. False when seeking or a read fails.
bool RunReadBackLoop(HANDLE file, CopyChunks chunks, std::int64_t sizeBytes, LoopDigest digest, CopyIo& io,
                     FileWorkProgress& progress);

}  // namespace mv
