#pragma once
// Rights and alternate data streams of a copied file.

#include <cstdint>
#include <string>
#include <vector>

#include "app/fs/copy_target_win.h"
#include "app/fs/file_time_win.h"
#include "common/sync_error.h"

namespace mv {

// Enables or disables a privilege of the process token; true when the token
// was adjusted and the system reported no error (a privilege the token does
// not hold counts as failure).
bool SetPrivilege(const std::wstring& name, bool enable);

// Copies owner, group, DACL and SACL from Source to Destination, with
// "SeSecurityPrivilege" enabled for the duration. True when the write succeeded.
bool CopyFileSecurity(const std::wstring& Source, const std::wstring& Destination);

// Puts the security descriptor of `target` onto `replacement`, the open file
// that is to take its place, so that the replaced file keeps its rights: the
// DACL as it stands (with its protection from inheritance), and the owner and
// group when the handle and the token allow setting them. True when there was
// nothing to carry (the target cannot be opened for its descriptor, as on a
// volume that keeps none); false with err ("SetKernelObjectSecurity") when
// the DACL cannot be put on the replacement.
bool KeepTargetSecurity(const std::wstring& target, HANDLE replacement, TSyncError& err);

struct FileStream {
  std::wstring name;   // ":" followed by the stream's name
  std::int64_t sizeBytes = 0;
};

// The alternate data streams of a file, read through backup reads. Empty when
// the file cannot be opened exclusively or the system cannot list streams.
std::vector<FileStream> GetFileStreams(const std::wstring& FileName);

// Copies every alternate data stream of Source onto Destination in chunks of
// bufferBytes and then puts the given time stamps back on Destination (the
// stream writes changed them); a read-only Destination is opened up for the
// writes and gets its attributes back. True when nothing failed (also when
// there are no streams).
bool CopyFileStreams(const std::wstring& Source, const std::wstring& Destination, const FileTimes& times,
                     std::uint32_t bufferBytes);

}  // namespace mv
