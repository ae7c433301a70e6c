// A stored mapping password ("From" of a drive action) is registry text that
// anyone may have edited; the decoder must take any text.

#include <algorithm>

#include "app/fs/coder.h"
#include "tests/fuzz/fuzz_check.h"

using mv::fuzz::Check;

namespace {

bool IsCodedCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/' || c == '=';
}

// Any stored text decodes, to no more bytes than its groups of four can hold.
// The stored form is registry text: the bytes read as Latin-1 characters.
void CheckStoredPassword(std::string_view text) {
  std::wstring stored;
  for (const char c : text) stored.push_back(static_cast<unsigned char>(c));
  Check(mv::DecodeStoredPassword(stored).size() <= (text.size() + 3) / 4 * 3,
        "a stored password has at most three bytes per group");
  Check(mv::DecodeStoredPassword(mv::EncodeStoredPassword(text)) == text, "a stored password reads back");
}

// Any bytes encode to ASCII of the promised length and decode back.
void CheckRoundTrip(std::string_view plain, std::uint16_t key) {
  const std::string coded = mv::Coder(plain, key);
  Check(coded.size() == (plain.size() + 2) / 3 * 4, "the coded form has four characters per three bytes");
  Check(std::all_of(coded.begin(), coded.end(), IsCodedCharacter), "the coded form is Base64 text");
  Check(mv::Decoder(coded, key) == plain, "Decoder(Coder(x)) == x");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = mv::fuzz::BytesOf(data, size);
  CheckStoredPassword(bytes);
  // Any key: the first two bytes choose it, the rest is the text.
  if (size < 2) return 0;
  const auto key = static_cast<std::uint16_t>(data[0] << 8 | data[1]);
  const std::string_view text = bytes.substr(2);
  Check(mv::Decoder(text, key).size() <= (text.size() + 3) / 4 * 3, "a decoded text has at most three bytes per group");
  CheckRoundTrip(text, key);
  return 0;
}
