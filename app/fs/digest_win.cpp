/*
 * Runs digests through a HashContext. HashInit puts a CRC-32 or BCrypt-backed SHA state into it,
 * HashUpdate forwards bytes, and HashFinal takes the text and drops the state, so a context must
 * be started again before reuse. SHA algorithm providers are opened once per process and shared,
 * while each ShaState owns and destroys its own hash object. HashFileRange and GetFileHash open
 * the file for shared sequential reading and feed it in buffered chunks. Between chunks they poll
 * the progress object for cancellation, pauses and message pumping.
 */
#include "app/fs/digest_win.h"

#include <windows.h>
#include <bcrypt.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <new>
#include <vector>

#include "common/handles_win.h"

namespace mv {

namespace {

// One provider per SHA kind for the whole process; null when the system has none.
BCRYPT_ALG_HANDLE ShaProvider(std::uint32_t kind) {
  auto open = [](const wchar_t* name) {
    BCRYPT_ALG_HANDLE alg = nullptr;
    return BCryptOpenAlgorithmProvider(&alg, name, nullptr, 0) == 0 ? alg : nullptr;
  };
  // Function-local statics open each provider on the first call, with thread-safe initialization,
  // and keep it for the process. A failed open stays null for every later call.
  static const BCRYPT_ALG_HANDLE sha1 = open(BCRYPT_SHA1_ALGORITHM);
  static const BCRYPT_ALG_HANDLE sha256 = open(BCRYPT_SHA256_ALGORITHM);
  static const BCRYPT_ALG_HANDLE sha512 = open(BCRYPT_SHA512_ALGORITHM);
  switch (kind) {
    case kHashSha1: return sha1;
    case kHashSha256: return sha256;
    case kHashSha512: return sha512;
    default: return nullptr;
  }
}

class ShaState final : public HashState {
 public:
  ShaState(BCRYPT_HASH_HANDLE hash, std::size_t digestBytes) : hash_(hash), digestBytes_(digestBytes) {}
  ShaState(const ShaState&) = delete;
  ShaState& operator=(const ShaState&) = delete;
  ~ShaState() override { BCryptDestroyHash(hash_); }

  void Update(std::span<const std::uint8_t> data) override {
    while (!data.empty()) {
      // BCryptHashData takes a ULONG length, so spans longer than ULONG_MAX are fed in parts.
      const ULONG part = static_cast<ULONG>(std::min<std::size_t>(data.size(), ULONG_MAX));
      BCryptHashData(hash_, const_cast<PUCHAR>(data.data()), part, 0);
      data = data.subspan(part);
    }
  }
  std::wstring FinalText() override {
    std::vector<std::uint8_t> digest(digestBytes_);
    // A failed finish gives empty text rather than a partial digest; the destructor still destroys
    // the hash handle.
    if (BCryptFinishHash(hash_, digest.data(), static_cast<ULONG>(digest.size()), 0) != 0) return {};
    return LowerHexText(digest);
  }

 private:
  BCRYPT_HASH_HANDLE hash_;
  std::size_t digestBytes_;
};

std::unique_ptr<HashState> MakeShaState(std::uint32_t kind) {
  const auto digestBytes = ShaDigestBytes(kind);
  const BCRYPT_ALG_HANDLE provider = ShaProvider(kind);
  // Both are needed. A kind with no digest length, or one whose provider failed to open, gives
  // null, which HashInit reports as kHashUnsupportedKind.
  if (!digestBytes || !provider) return nullptr;
  BCRYPT_HASH_HANDLE hash = nullptr;
  if (BCryptCreateHash(provider, &hash, nullptr, 0, nullptr, 0, 0) != 0) return nullptr;
  return std::make_unique<ShaState>(hash, *digestBytes);
}

constexpr std::int64_t kWholeFileBufferBytes = 4 * 1024 * 1024;

UniqueFileHandle OpenForDigest(const std::wstring& fileName) {
  return UniqueFileHandle(CreateFileW(fileName.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_SEQUENTIAL_SCAN | FILE_ATTRIBUTE_NORMAL, nullptr));
}

// Feeds `remaining` bytes from the file's current position to the digest.
// The buffer is 4 MiB, or the range when that is smaller (a fresh buffer of
// 4 MiB costs more than digesting a small file), and not zero-filled.
bool HashOpenFile(HashContext* ctx, HANDLE file, std::int64_t remaining, FileWorkProgress& progress) {
  const std::int64_t bufferBytes = std::min(remaining, kWholeFileBufferBytes);
  // nothrow new turns an allocation failure into a false return instead of an exception.
  std::unique_ptr<std::uint8_t[]> buffer(new (std::nothrow) std::uint8_t[static_cast<std::size_t>(bufferBytes)]);
  if (!buffer) return false;
  progress.SetItemProgress(0, 100);
  progress.PumpNow();
  const double rangeBytes = static_cast<double>(remaining);
  while (remaining > 0) {
    if (progress.Cancelled()) return false;
    progress.WaitWhilePaused();
    DWORD got = 0;
    // The last read asks only for what remains, so reading stops at the range's end: a 5 MiB range
    // reads 4 MiB, then 1 MiB.
    const DWORD want = static_cast<DWORD>(std::min(remaining, bufferBytes));
    if (!ReadFile(file, buffer.get(), want, &got, nullptr)) return false;
    // Zero bytes at end of file stops the loop. The digest then covers only what was read, and
    // true is still returned.
    if (got == 0) break;
    HashUpdate(ctx, buffer.get(), got);
    remaining -= got;
    if (progress.PumpDue()) {
      if (progress.ShowsProgress()) {
        // Percent done is derived from the bytes left: 1 MiB left of a 4 MiB range gives 100 - 25
        // = 75.
        const int done = 100 - static_cast<int>(std::lround(static_cast<double>(remaining) * 100.0 / rangeBytes));
        progress.SetItemProgress(done, 100);
      }
      progress.PumpNow();
    }
  }
  return true;
}

}  // namespace

int HashInit(HashContext* ctx, std::uint32_t kind) {
  if (!ctx) return kHashNoContext;
  // Any earlier state is dropped first, so a failed start leaves the context empty, and HashUpdate
  // then reports kHashNotStarted.
  ctx->state.reset();
  ctx->kind = kind;
  if (kind == kHashCrc32) {
    ctx->state = std::make_unique<Crc32State>(FastestCrc32());
  } else {
    ctx->state = MakeShaState(kind);
  }
  return ctx->state ? kHashOk : kHashUnsupportedKind;
}

int HashUpdate(HashContext* ctx, const void* data, std::size_t length) {
  if (!ctx) return kHashNoContext;
  if (!ctx->state) return kHashNotStarted;
  ctx->state->Update({static_cast<const std::uint8_t*>(data), length});
  return kHashOk;
}

int HashFinal(HashContext* ctx, std::wstring& text) {
  if (!ctx) return kHashNoContext;
  if (!ctx->state) return kHashNotStarted;
  text = ctx->state->FinalText();
  // Releasing the state makes a second HashFinal on the same context return kHashNotStarted.
  ctx->state.reset();
  return kHashOk;
}

bool HashFileRange(HashContext* ctx, const std::wstring& fileName, std::int64_t from, std::int64_t to,
                   FileWorkProgress& progress) {
  const UniqueFileHandle file = OpenForDigest(fileName);
  if (!file) return false;
  LARGE_INTEGER start{};
  start.QuadPart = from;
  // An empty or reversed range fails before any read, so HashOpenFile always gets a positive
  // count.
  if (from >= to || !SetFilePointerEx(file.Get(), start, nullptr, FILE_BEGIN)) return false;
  return HashOpenFile(ctx, file.Get(), to - from, progress);
}

int GetFileHash(std::uint32_t kind, const std::wstring& fileName, std::wstring& text, FileWorkProgress& progress) {
  text.clear();
  const UniqueFileHandle file = OpenForDigest(fileName);
  LARGE_INTEGER size{};
  if (!file || !GetFileSizeEx(file.Get(), &size)) {
    text = kFileHashErrorText;
    return kFileHashNotReadable;
  }
  // An empty file skips HashInit, so the fixed text comes back with kHashOk even for an
  // unsupported kind.
  if (size.QuadPart == 0) {
    text = kEmptyFileHashText;
    return kHashOk;
  }
  HashContext ctx;
  if (const int init = HashInit(&ctx, kind); init != kHashOk) {
    text = kFileHashErrorText;
    return init;
  }
  if (!HashOpenFile(&ctx, file.Get(), size.QuadPart, progress)) {
    text = kFileHashErrorText;
    return kFileHashReadFailed;
  }
  // HashInit succeeded and left a state, so HashFinal returns kHashOk here.
  HashFinal(&ctx, text);
  return kHashOk;
}

}  // namespace mv
