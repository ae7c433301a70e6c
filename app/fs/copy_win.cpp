#include "app/fs/copy_win.h"

#include <algorithm>

#include "app/fs/copy_loop_win.h"
#include "app/fs/copy_security_win.h"
#include "app/fs/copy_source_win.h"
#include "app/fs/copy_target_win.h"
#include "app/fs/digest_win.h"
#include "app/fs/file_time_win.h"
#include "app/fs/folder_create_win.h"
#include "app/fs/path_forms.h"
#include "app/fs/path_system_win.h"
#include "common/scope_guard.h"
#include "common/sync_error_win.h"

namespace mv {

namespace {

constexpr std::int32_t kMinBuffersizeKB = 32;
constexpr std::int32_t kMaxBuffersizeKB = 65536;

enum class AttemptEnd {
  Succeeded,
  SourceNotOpened,  // nothing was touched; no second attempt
  Failed,
  LockFailed,       // a read met a byte-range lock: the snapshot may serve a second attempt
};

enum class AttemptNumber { First, Second };

// The request's two paths in the form the system calls take. Warning lines
// show the paths as the request gives them.
struct CopyPaths {
  std::wstring source;
  std::wstring destination;
};

// One attempt's source: the open handle and the path it was opened from
// (the live source or its place in the snapshot).
struct OpenedSource {
  UniqueFileHandle handle;
  std::wstring path;
  FileTimes times;
  std::int64_t sizeBytes = 0;
};

void WarnPath(FileWorkProgress& progress, const LangStrings& strings, Msg before, const std::wstring& path, Msg after) {
  progress.RecordWarning(strings.Str(before) + path + strings.Str(after));
}

// Steps of opening the source (its path in system form), with the
// shadow-copy fallback. False with "CreateFileRead" in err when no path could
// be opened.
bool OpenSource(const std::wstring& liveSource, AttemptNumber attempt, FileCopyContext& ctx, OpenedSource& source,
                TSyncError& err) {
  DWORD error = 0;
  source.path = liveSource;
  source.handle = OpenCopySource(liveSource, error);
  if ((!source.handle || attempt == AttemptNumber::Second) && ctx.options.VSSEnabled && PathExists(liveSource)) {
    const std::wstring snapshotPath = SnapshotSourcePath(liveSource, ctx.shadow, ctx.connector);
    if (!snapshotPath.empty()) {
      source.path = ExtendedPathWhenLong(snapshotPath);
      source.handle = OpenCopySource(source.path, error);
    }
  }
  if (source.handle) return true;
  SetSyncErrorCode(L"CreateFileRead", error, err);
  return false;
}

bool ReadSourceFacts(OpenedSource& source, FileCopyResult& result) {
  if (!ReadFileTimes(source.handle.Get(), source.times)) {
    SetSyncError(L"GetFileTime", result.LastError);
    return false;
  }
  result.SourceFileDateTime = FileTimeToLocalDate(source.times.lastWrite).value_or(0);
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(source.handle.Get(), &size)) {
    SetSyncError(L"GetFileSizeEx", result.LastError);
    return false;
  }
  source.sizeBytes = size.QuadPart;
  return true;
}

// Sizes the file to its final length in one piece; skipped when the seek
// fails. A file that takes a single write is allocated in one piece anyway.
bool PreAllocate(HANDLE file, std::int64_t sizeBytes, std::uint32_t chunkBytes) {
  if (sizeBytes <= static_cast<std::int64_t>(chunkBytes)) return false;
  LARGE_INTEGER end{}, start{};
  end.QuadPart = sizeBytes;
  if (!SetFilePointerEx(file, end, nullptr, FILE_BEGIN)) return false;
  SetEndOfFile(file);
  SetFilePointerEx(file, start, nullptr, FILE_BEGIN);
  return true;
}

// The live source's attribute word; the opened file's when the live path
// cannot be read (its snapshot stands in for it).
DWORD SourceAttributes(const std::wstring& liveSource, HANDLE opened) {
  const DWORD live = GetFileAttributesW(liveSource.c_str());
  if (live != INVALID_FILE_ATTRIBUTES) return live;
  BY_HANDLE_FILE_INFORMATION info{};
  return GetFileInformationByHandle(opened, &info) ? info.dwFileAttributes : FILE_ATTRIBUTE_NORMAL;
}

// For a temporary file, the destination's security descriptor unless the
// source's rights follow; then times and attributes through the open handle
// (one call where the system allows, else the times alone and the attributes
// by path), the replacement of the destination and the live source's archive
// bit. False (with err) when the copy cannot be completed.
bool FinishTarget(const FileCopyRequest& request, const CopyPaths& paths, FileCopyContext& ctx,
                  const OpenedSource& source, DWORD sourceAttributes, CopyTarget& target, TSyncError& err) {
  if (target.temporary && !request.CopyRights && !KeepTargetSecurity(paths.destination, target.handle.Get(), err))
    return false;
  const DWORD targetAttributes =
      request.DeleteArchivBit ? sourceAttributes & ~static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE) : sourceAttributes;
  bool attributesSet = WriteFileTimesAndAttributes(target.handle.Get(), source.times, targetAttributes);
  if (!attributesSet && !WriteFileTimes(target.handle.Get(), source.times)) {
    SetSyncError(L"SetFileTime", err);
    return false;
  }
  target.handle.Reset();
  if (!attributesSet) attributesSet = SetFileAttributesW(target.path.c_str(), targetAttributes) != FALSE;
  if (target.temporary && !ReplaceTarget(target.path, paths.destination, err)) return false;
  target.path.clear();
  if (request.DeleteArchivBit && !SetFileAttributesW(paths.source.c_str(), targetAttributes))
    WarnPath(ctx.progress, ctx.strings, Msg::AttributesNotApplied, request.Source, Msg::QuotePeriod);
  if (!attributesSet)
    WarnPath(ctx.progress, ctx.strings, Msg::AttributesNotApplied, request.Destination, Msg::QuotePeriod);
  return true;
}

void CopyRightsAndStreams(const FileCopyRequest& request, const CopyPaths& paths, FileCopyContext& ctx,
                          const OpenedSource& source) {
  if (!CopyFileSecurity(paths.source, paths.destination))
    WarnPath(ctx.progress, ctx.strings, Msg::PermissionsNotApplied, request.Destination, Msg::QuotePeriod);
  if (!CopyFileStreams(source.path, paths.destination, source.times, CopyChunkBytes(ctx.options.Buffersize)))
    WarnPath(ctx.progress, ctx.strings, Msg::StreamsNotCopied, request.Destination, Msg::StreamsQuotePeriod);
}

// The digest of the copy, read back from the start through its open handle.
std::wstring ReadBackDigest(const FileCopyRequest& request, FileCopyContext& ctx, HANDLE copy, CopyChunks chunks,
                            ChunkDigester& digester, std::int64_t sizeBytes) {
  HashContext digest;
  if (HashInit(&digest, request.HashToUse) != kHashOk) return {};
  if (!RunReadBackLoop(copy, chunks, sizeBytes, {&digest, &digester}, ctx.io, ctx.progress)) return kFileHashErrorText;
  std::wstring text;
  HashFinal(&digest, text);
  return text;
}

AttemptEnd RunAttempt(const FileCopyRequest& request, const CopyPaths& paths, FileCopyContext& ctx,
                      AttemptNumber attempt, FileCopyResult& result) {
  CopyDigests& digests = ctx.progress.Digests();
  digests.SyncFile1Hash.clear();
  digests.SyncFile2Hash.clear();
  result.TransferredData = 0;
  result.CopyFileHash.clear();
  const std::uint32_t chunkBytes = CopyChunkBytes(ctx.options.Buffersize);
  CopyBuffer ownBuffer;
  const CopyChunks chunks = (ctx.buffer ? *ctx.buffer : ownBuffer).Get(chunkBytes);
  if (chunks.first.empty()) {
    SetSyncErrorCode(L"AllocateBuffer", ERROR_NOT_ENOUGH_MEMORY, result.LastError);
    return AttemptEnd::Failed;
  }

  OpenedSource source;
  if (!OpenSource(paths.source, attempt, ctx, source, result.LastError)) return AttemptEnd::SourceNotOpened;
  if (!ReadSourceFacts(source, result)) return AttemptEnd::Failed;

  HashContext digest;
  const bool digesting = request.CreateCRC && source.sizeBytes > 0 && HashInit(&digest, request.HashToUse) == kHashOk;
  const bool readingBack = digesting && request.ReadBackCopy;
  // A folder that cannot be made shows as the failure to create the file.
  TSyncError folderError;
  CreateFolderWithParents(ParentFolder(paths.destination), folderError);
  ctx.progress.Pump();
  // A big new file still goes through a temporary name, so that a crash
  // part-way never leaves a truncated file that looks newer than its source.
  const bool inPlace = !request.DestinationExists && source.sizeBytes <= static_cast<std::int64_t>(chunkBytes);
  CopyTarget target =
      OpenCopyTarget(paths.destination, inPlace, GENERIC_WRITE | (readingBack ? GENERIC_READ : 0u), result.LastError);
  if (!target.handle) return AttemptEnd::Failed;
  ScopeGuard discard([&target] { DiscardCopyTarget(target); });
  const bool preAllocated = PreAllocate(target.handle.Get(), source.sizeBytes, chunkBytes);

  const DWORD sourceAttributes = SourceAttributes(paths.source, source.handle.Get());
  ChunkDigester ownDigester;
  ChunkDigester& digester = ctx.digester ? *ctx.digester : ownDigester;
  std::int64_t written = 0;
  const CopyLoopEnd loop =
      RunCopyLoop({source.handle.Get(), target.handle.Get()}, chunks, source.sizeBytes,
                  {digesting ? &digest : nullptr, &digester}, ctx.io, ctx.progress, written, result.LastError);
  result.TransferredData = written;
  if (digesting) HashFinal(&digest, result.SourceFileHash);
  if (preAllocated) SetEndOfFile(target.handle.Get());

  if (loop == CopyLoopEnd::LockViolation) return AttemptEnd::LockFailed;
  if (loop != CopyLoopEnd::Complete) return AttemptEnd::Failed;
  if (readingBack) result.CopyFileHash = ReadBackDigest(request, ctx, target.handle.Get(), chunks, digester, written);
  if (!FinishTarget(request, paths, ctx, source, sourceAttributes, target, result.LastError)) return AttemptEnd::Failed;
  source.handle.Reset();
  if (request.CopyRights) CopyRightsAndStreams(request, paths, ctx, source);
  return AttemptEnd::Succeeded;
}

}  // namespace

std::uint32_t CopyChunkBytes(std::int32_t buffersizeKB) {
  return static_cast<std::uint32_t>(std::clamp(buffersizeKB, kMinBuffersizeKB, kMaxBuffersizeKB)) * 1024u;
}

bool SynchronizeFile(const FileCopyRequest& request, FileCopyContext& ctx, FileCopyResult& result) {
  result = {};
  const CopyPaths paths{ExtendedPathWhenLong(request.Source), ExtendedPathWhenLong(request.Destination)};
  const AttemptEnd first = RunAttempt(request, paths, ctx, AttemptNumber::First, result);
  if (first == AttemptEnd::Succeeded) return true;
  if (first != AttemptEnd::LockFailed || !ctx.options.VSSEnabled) return false;
  result.SourceFileHash.clear();
  result.LastError.Reset();
  return RunAttempt(request, paths, ctx, AttemptNumber::Second, result) == AttemptEnd::Succeeded;
}

}  // namespace mv
