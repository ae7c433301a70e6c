#pragma once
// SynchronizeFile: copies one file with its own read/write loop, showing
// progress and the transfer rate, computing the source digest on the way,
// carrying time stamps and attributes over and, on request, rights and
// alternate data streams. A source that another program holds is read from
// a shadow copy of its drive when the options allow it.
//
// A new destination that one buffer holds is written under its own name and
// deleted again when the copy fails. Any other destination is written to a
// temporary file beside it (a short name of its own, see copy_temp_name.h),
// which takes its place in one rename only when data, time stamps and
// attributes are complete: a failed copy leaves an existing destination
// exactly as it was, and no half-written big file ever shows under its name.
// Unless the source's rights are copied, the temporary file first gets the
// destination's security descriptor, so the replaced file keeps its rights.
// Paths that reach the classic length limit are used in their extended form.
//
// On request the copy is read back through the handle that wrote it and its
// digest taken, which is what a verification compares with the source's.

#include <cstdint>
#include <string>

#include "app/fs/copy_buffer.h"
#include "app/fs/copy_io_win.h"
#include "app/fs/digest.h"
#include "app/fs/shadow_copy_state.h"
#include "app/fs/file_work_progress.h"
#include "common/program_options.h"
#include "common/language.h"
#include "common/sync_error.h"

namespace mv {

class ChunkDigester;

struct FileCopyRequest {
  std::wstring Source;            // full path of the file to read
  std::wstring Destination;       // full path to write
  bool DeleteArchivBit = false;   // clear the archive attribute on both files after success
  bool CopyRights = false;        // also copy the security descriptor and the alternate data streams
  bool CreateCRC = false;         // compute the source digest while copying
  std::uint32_t HashToUse = kHashCrc32;
  bool DestinationExists = true;  // the caller found a file at Destination
  bool ReadBackCopy = false;      // with CreateCRC: also digest the copy, read back
};

struct FileCopyResult {
  std::int64_t TransferredData = 0;  // bytes written by the last attempt
  double SourceFileDateTime = 0;     // source's last-write time, local, as an OLE date
  std::wstring SourceFileHash;       // digest of the bytes read (empty when none was computed)
  std::wstring CopyFileHash;         // digest of the copy read back; "ERROR" when that read failed;
                                     // empty when none was computed
  TSyncError LastError;              // why the copy failed
};

// What a copy uses of the run. Pause, cancel, the meter and the warning
// lists are reached through the progress seam.
struct FileCopyContext {
  FileWorkProgress& progress;
  const TProgramOptions& options;     // Buffersize, VSSEnabled
  ShadowCopyState& shadow;
  ShadowCopyConnector& connector;
  const LangStrings& strings;         // warning texts
  CopyIo& io = SystemCopyIo();
  CopyBuffer* buffer = nullptr;       // kept across copies when given; else each copy allocates one
  // The copying thread's digester, kept across copies when given; else each
  // copy that needs one starts its own. Never shared by two copying threads.
  ChunkDigester* digester = nullptr;
};

// True when the destination holds a complete copy with the source's time
// stamps. On false, result.LastError says why; the destination is as before.
// Attribute, rights and stream failures only add warning lines.
bool SynchronizeFile(const FileCopyRequest& request, FileCopyContext& ctx, FileCopyResult& result);

// The copy buffer in bytes for the option Buffersize (KB), held to the
// option's range of 32 KB to 65,536 KB.
std::uint32_t CopyChunkBytes(std::int32_t buffersizeKB);

}  // namespace mv
