#pragma once
// The read/write loop of a file copy: one buffer reused for every chunk,
// pause between chunks, the digest fed from the same buffer, progress and
// transfer rate shown at most every 75 ms; and the loop that reads the copy
// back for its verification.

#include <windows.h>

#include <cstdint>
#include <span>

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

// Copies from source to destination until a read returns nothing, counting
// the bytes written into bytesWritten. digest may be null (nothing computed).
// Cancel does not stop the loop; it only ends a pause.
CopyLoopEnd RunCopyLoop(CopyLoopFiles files, std::span<std::uint8_t> buffer, std::int64_t sourceSizeBytes,
                        HashContext* digest, CopyIo& io, FileWorkProgress& progress, std::int64_t& bytesWritten,
                        TSyncError& err);

// Reads the written file back from its start through the same handle and
// feeds every byte to digest, pausing and showing progress as the copy loop
// does. False when seeking or a read fails.
bool RunReadBackLoop(HANDLE file, std::span<std::uint8_t> buffer, std::int64_t sizeBytes, HashContext& digest,
                     CopyIo& io, FileWorkProgress& progress);

}  // namespace mv
