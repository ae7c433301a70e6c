#pragma once
// The digest engine: CRC-32 through our own (app/fs/crc32.h, which folds
// with carry-less multiplication where the processor can), SHA-1/256/512
// through BCrypt, and digests of files read with the run's pause, cancel and
// progress.

#include <cstddef>
#include <cstdint>
#include <string>

#include "app/fs/digest.h"
#include "app/fs/file_work_progress.h"

namespace mv {

// Starts a digest of the given kind in ctx. kHashOk, kHashUnsupportedKind
// (also when the system cannot provide the SHA engine) or kHashNoContext
// for a null ctx.
int HashInit(HashContext* ctx, std::uint32_t kind);
// Feeds bytes. kHashOk, kHashNoContext, or kHashNotStarted when ctx holds no
// running digest.
int HashUpdate(HashContext* ctx, const void* data, std::size_t length);
// Writes the digest's text form and releases the running state. kHashOk,
// kHashNoContext, or kHashNotStarted (text left empty) when nothing runs.
int HashFinal(HashContext* ctx, std::wstring& text);

// Feeds the bytes [from, to) of the file to the digest, with a 4 MiB buffer
// (the range's size when that is smaller), showing progress 0..100 on the
// current-item bar. False when the file cannot be opened, the range is empty,
// seeking or a read fails, or the run is cancelled; waits while the run is
// paused.
bool HashFileRange(HashContext* ctx, const std::wstring& fileName, std::int64_t from, std::int64_t to,
                   FileWorkProgress& progress);

// The digest of a whole file into text: kHashOk; kHashUnsupportedKind;
// kFileHashReadFailed (reading failed or cancelled) or kFileHashNotReadable
// (cannot be opened), both with text "ERROR". An empty file gives "00000000"
// for every kind.
int GetFileHash(std::uint32_t kind, const std::wstring& fileName, std::wstring& text, FileWorkProgress& progress);

}  // namespace mv
