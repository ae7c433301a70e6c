#pragma once
// Reversible scrambling of short byte strings, used for the password of a
// network-drive mapping stored in a job's action list. This is obfuscation,
// not encryption: anyone holding the program can reverse it.
//
// Scrambled form: every byte is XORed with the high byte of a running 16-bit
// key that advances with each emitted byte; the result is Base64-encoded
// (standard alphabet, "=" padding), so it is plain ASCII and survives the
// registry as REG_SZ text.

#include <cstdint>
#include <string>
#include <string_view>

namespace mv {

// The key every caller passes for stored mapping passwords. Changing it, or
// the constants below, makes every stored password unreadable.
inline constexpr std::uint16_t kDrivePasswordKey = 0x2C6E;
// The running key advances as key = ((c + key) * kCoderMultiplier + kCoderAddend) mod 65536,
// c being the scrambled byte.
inline constexpr std::uint16_t kCoderMultiplier = 0x9E37;
inline constexpr std::uint16_t kCoderAddend = 0x7F4B;

// Scrambles and encodes `plain`; empty for an empty input. The output is
// 4 * ceil(n / 3) characters for n input bytes and is never cut, so
// Decoder(Coder(s, k), k) == s for every length.
std::string Coder(std::string_view plain, std::uint16_t key);

// Decodes and unscrambles `scrambled`; empty for an empty input. Groups of
// four characters are read; each "=" in a group, and each character missing
// from an incomplete last group, shortens the group by one byte. A character
// outside the Base64 alphabet counts as zero bits, so malformed text gives a
// wrong password rather than a failure.
std::string Decoder(std::string_view scrambled, std::uint16_t key);

// A mapping password as a job stores it ("From"): the password in the
// system's ANSI code page, scrambled with kDrivePasswordKey, as text.
std::wstring EncodeStoredPassword(std::string_view passwordAnsi);
// The ANSI bytes of a stored mapping password. Characters outside ASCII
// cannot occur in the stored form and count as zero bits.
std::string DecodeStoredPassword(std::wstring_view stored);

}  // namespace mv
