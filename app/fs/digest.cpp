/*
 * Maps the verification option to a digest kind, runs CRC-32 through an injected step function,
 * and writes digests as hexadecimal text. The SHA kinds' byte lengths let their finishers size
 * output buffers.
 */
#include "app/fs/digest.h"

namespace mv {

namespace {

constexpr wchar_t kUpperDigits[] = L"0123456789ABCDEF";
constexpr wchar_t kLowerDigits[] = L"0123456789abcdef";

}  // namespace

std::uint32_t HashKindForVerificationMethod(VerificationMethod verificationMethod) {
  switch (verificationMethod) {
    case VerificationMethod::Sha512: return kHashSha512;
    case VerificationMethod::Sha1: return kHashSha1;
    case VerificationMethod::Sha256: return kHashSha256;
    // Crc32 breaks out of the switch so it shares the fallback below with any value outside the
    // named enumerators.
    case VerificationMethod::Crc32: break;
  }
  return kHashCrc32;
}

void Crc32State::Update(std::span<const std::uint8_t> data) {
  // An empty span skips the step call and leaves crc_ unchanged. Each call passes the previous
  // value in, so chunks fed in order continue one digest.
  if (!data.empty()) crc_ = step_(crc_, data.data(), data.size());
}

std::wstring Crc32State::FinalText() { return Crc32Text(crc_); }

std::wstring Crc32Text(std::uint32_t crc) {
  std::wstring text(8, L'0');
  // Fills from the right, four bits per digit: 0x1A gives "0000001A", and leading zeros stay from
  // the initial fill.
  for (int i = 7; i >= 0; --i, crc >>= 4) text[static_cast<std::size_t>(i)] = kUpperDigits[crc & 0xFu];
  return text;
}

std::wstring LowerHexText(std::span<const std::uint8_t> bytes) {
  std::wstring text;
  text.reserve(bytes.size() * 2);
  for (std::uint8_t b : bytes) {
    text += kLowerDigits[b >> 4];
    text += kLowerDigits[b & 0xFu];
  }
  return text;
}

std::optional<std::size_t> ShaDigestBytes(std::uint32_t kind) {
  switch (kind) {
    case kHashSha1: return 20;
    case kHashSha256: return 32;
    case kHashSha512: return 64;
    default: return std::nullopt;
  }
}

}  // namespace mv
