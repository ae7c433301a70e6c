#pragma once
// Digest kinds, result codes, the CRC-32 digest state and the digests' text
// forms. The CRC-32 itself is app/fs/crc32.h; the SHA engines (BCrypt) live
// in digest_win.cpp.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "app/fs/crc32.h"
#include "common/program_options.h"

namespace mv {

// Digest kinds as the run passes them (`HashToUse`).
inline constexpr std::uint32_t kHashCrc32 = 260;
inline constexpr std::uint32_t kHashSha1 = 269;
inline constexpr std::uint32_t kHashSha256 = 270;
inline constexpr std::uint32_t kHashSha512 = 272;

// Results of HashInit, HashUpdate and HashFinal.
inline constexpr int kHashOk = 0;
inline constexpr int kHashUnsupportedKind = 1;
inline constexpr int kHashNoContext = 2;
inline constexpr int kHashNotStarted = 3;

// Results of GetFileHash (kHashOk and kHashUnsupportedKind as above).
inline constexpr int kFileHashReadFailed = 4;    // reading failed or was cancelled
inline constexpr int kFileHashNotReadable = 5;   // the file could not be opened

// The text GetFileHash gives for an empty file, whatever the kind.
inline constexpr wchar_t kEmptyFileHashText[] = L"00000000";
inline constexpr wchar_t kFileHashErrorText[] = L"ERROR";

// The digest kind for the program option "VerificationMethod"; a number
// outside the named methods gives CRC-32.
std::uint32_t HashKindForVerificationMethod(VerificationMethod verificationMethod);

// The running state of one digest.
class HashState {
 public:
  virtual ~HashState() = default;
  virtual void Update(std::span<const std::uint8_t> data) = 0;
  // The text form of the digest of everything fed so far.
  virtual std::wstring FinalText() = 0;
};

// A digest in progress: created by HashInit, consumed by HashFinal.
struct HashContext {
  std::uint32_t kind = 0;
  std::unique_ptr<HashState> state;  // empty: not started
};

// A CRC-32 digest fed through the given step function.
class Crc32State final : public HashState {
 public:
  explicit Crc32State(ChainedCrc32 step) : step_(step) {}
  void Update(std::span<const std::uint8_t> data) override;
  std::wstring FinalText() override;

 private:
  ChainedCrc32 step_;
  std::uint32_t crc_ = 0;
};

// Eight upper-case hexadecimal digits.
std::wstring Crc32Text(std::uint32_t crc);
// Two lower-case hexadecimal digits per byte.
std::wstring LowerHexText(std::span<const std::uint8_t> bytes);
// The digest length in bytes of a SHA kind; nothing for any other kind.
std::optional<std::size_t> ShaDigestBytes(std::uint32_t kind);

}  // namespace mv
