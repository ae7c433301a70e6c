#pragma once
// The main program's file version, as its version resource holds it.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "app/report/report_facts.h"

namespace mv {

// The first two numbers of the file version in a version resource (the fixed
// file information after the signature 0xFEEF04BD); nothing when the bytes
// hold no fixed file information.
std::optional<ProgramVersion> VersionFromVersionResource(std::span<const std::uint8_t> resource);

// All four numbers of the file version.
struct FileVersion {
  int major = 0;
  int minor = 0;
  int release = 0;
  int build = 0;
  bool operator==(const FileVersion&) const = default;
};
// The file version in a version resource; nothing when it holds no fixed file
// information.
std::optional<FileVersion> FileVersionFromVersionResource(std::span<const std::uint8_t> resource);
// "Version " and the four numbers joined by ".", as the main window shows it.
std::wstring VersionLabelText(const FileVersion& version);

}  // namespace mv
