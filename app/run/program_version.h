#pragma once
// The main program's file version, as its version resource holds it.

#include <cstdint>
#include <optional>
#include <span>

#include "app/run/report_facts.h"

namespace mv {

// The first two numbers of the file version in a version resource (the fixed
// file information after the signature 0xFEEF04BD); nothing when the bytes
// hold no fixed file information.
std::optional<ProgramVersion> VersionFromVersionResource(std::span<const std::uint8_t> resource);

}  // namespace mv
