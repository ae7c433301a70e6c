/*
 * Reads the file version out of raw version-resource bytes. It searches for the fixed-information
 * signature and decodes the two 32-bit words that follow it. The two-number and four-number forms
 * share this parser, and VersionLabelText formats the four-number form.
 */
#include "app/run/program_version.h"

namespace mv {
namespace {

constexpr std::uint32_t kFixedInfoSignature = 0xFEEF04BD;
// Signature, structure version, then the file version's high and low words.
constexpr std::size_t kFileVersionHighOffset = 8;

std::uint32_t ReadLittleEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
  // The bytes are assembled low byte first, whatever the host's byte order.
  return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
         static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

}  // namespace

std::optional<ProgramVersion> VersionFromVersionResource(std::span<const std::uint8_t> resource) {
  const std::optional<FileVersion> version = FileVersionFromVersionResource(resource);
  if (!version) return std::nullopt;
  return ProgramVersion{version->major, version->minor};
}

std::optional<FileVersion> FileVersionFromVersionResource(std::span<const std::uint8_t> resource) {
  // The fixed information starts on a 32-bit boundary after the resource's key.
  for (std::size_t at = 0; at + kFileVersionHighOffset + 8 <= resource.size(); at += 4) {
    if (ReadLittleEndian32(resource, at) != kFixedInfoSignature) continue;
    const std::uint32_t high = ReadLittleEndian32(resource, at + kFileVersionHighOffset);
    const std::uint32_t low = ReadLittleEndian32(resource, at + kFileVersionHighOffset + 4);
    // Each word holds two 16-bit numbers, high half first. A high word of 0x00020005 gives major
    // 2, minor 5.
    return FileVersion{static_cast<int>(high >> 16), static_cast<int>(high & 0xFFFF), static_cast<int>(low >> 16),
                       static_cast<int>(low & 0xFFFF)};
  }
  return std::nullopt;
}

std::wstring VersionLabelText(const FileVersion& version) {
  return L"Version " + std::to_wstring(version.major) + L"." + std::to_wstring(version.minor) + L"." +
         std::to_wstring(version.release) + L"." + std::to_wstring(version.build);
}

}  // namespace mv
