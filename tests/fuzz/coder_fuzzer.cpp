// A stored mapping password ("From" of a drive action) is registry text that
// anyone may have edited; the decoder must take any text.

#include <algorithm>

#include "app/fs/coder.h"
#include "tests/fuzz/fuzz_check.h"

using mv::fuzz::Check;

namespace {

constexpr std::string_view kCodedCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";

// Any text decodes, to no more bytes than its groups of four can hold.
void CheckDecoding(std::string_view text, std::uint16_t key) {
  const std::string plain = mv::Decoder(text, key);
  Check(plain.size() <= (text.size() + 3) / 4 * 3, "a decoded text has at most three bytes per group");
  // The stored form is registry text: the bytes read as Latin-1 characters.
  std::wstring wide;
  for (const char c : text) wide.push_back(static_cast<unsigned char>(c));
  Check(mv::DecodeStoredPassword(wide).size() <= (text.size() + 3) / 4 * 3,
        "a stored password has at most three bytes per group");
}

// Any bytes encode to ASCII of the promised length and decode back.
void CheckRoundTrip(std::string_view plain, std::uint16_t key) {
  const std::string coded = mv::Coder(plain, key);
  Check(coded.size() == (plain.size() + 2) / 3 * 4, "the coded form has four characters per three bytes");
  Check(std::all_of(coded.begin(), coded.end(), [](char c) { return kCodedCharacters.find(c) != std::string_view::npos; }),
        "the coded form is Base64 text");
  Check(mv::Decoder(coded, key) == plain, "Decoder(Coder(x)) == x");
  Check(mv::DecodeStoredPassword(mv::EncodeStoredPassword(plain)) == plain, "a stored password reads back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = mv::fuzz::BytesOf(data, size);
  // The program's key, and one taken from the input so that every key is tried.
  const std::uint16_t otherKey = size >= 2 ? static_cast<std::uint16_t>(data[0] << 8 | data[1]) : 0;
  for (const std::uint16_t key : {mv::kDrivePasswordKey, otherKey}) {
    CheckDecoding(bytes, key);
    CheckRoundTrip(bytes, key);
  }
  return 0;
}
