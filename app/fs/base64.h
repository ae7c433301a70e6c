#pragma once
// Base64 with the standard alphabet and "=" padding, for byte strings kept as
// registry text (stored passwords).

#include <string>
#include <string_view>

namespace mv {

// Every group of three bytes gives four characters; an incomplete last group
// is completed with "=".
std::string EncodeBase64(std::string_view bytes);

// Reads groups of four characters; each "=" in a group, and each character
// missing from an incomplete last group, shortens the group by one byte. A
// character outside the alphabet counts as zero bits, so malformed text gives
// wrong bytes rather than a failure.
std::string DecodeBase64(std::string_view text);

// Whether `text` is what EncodeBase64 gives for some bytes: groups of four
// alphabet characters, the last one ending in at most two "=".
bool IsBase64Text(std::string_view text);

}  // namespace mv
