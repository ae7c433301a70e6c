#include "app/fs/coder.h"

#include <gtest/gtest.h>

#include <string>

namespace mv::test {
namespace {

// Byte strings of every length with every byte value (NUL and bytes above
// 0x7F included), different for each length.
std::string SampleBytes(std::size_t length, unsigned seed) {
  std::string bytes;
  for (std::size_t i = 0; i < length; ++i) bytes += static_cast<char>((i * 37 + seed * 11 + length) & 0xFF);
  return bytes;
}

bool IsBase64Text(const std::string& text) {
  for (const char c : text) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
                    c == '/' || c == '=';
    if (!ok) return false;
  }
  return true;
}

// Stored forms computed outside this code base from the constants in
// coder.h. They pin the stored format: job files written by earlier versions
// must still give back their passwords.
struct StoredForm {
  std::string plain;
  std::uint16_t key;
  std::string stored;
};

TEST(Coder, MatchesTheStoredFormatInBothDirections) {
  const StoredForm forms[] = {
      {"", kDrivePasswordKey, ""},
      {"A", kDrivePasswordKey, "bQ=="},
      {"pw", kDrivePasswordKey, "XL0="},
      {"abc", 0x0000, "YRCH"},
      {"Geheim!1", kDrivePasswordKey, "a2qxIvcEMdI="},
      {"Passw\xF6rt", 0xFFFF, "r2l0u7IapSQ="},  // "Passwört" in code page 1252
  };
  for (const auto& form : forms) {
    SCOPED_TRACE(form.stored);
    EXPECT_EQ(Coder(form.plain, form.key), form.stored);
    EXPECT_EQ(Decoder(form.stored, form.key), form.plain);
  }
}

TEST(Coder, RoundTripsEveryLengthAndKey) {
  for (const std::uint16_t key : {std::uint16_t{0}, kDrivePasswordKey, std::uint16_t{0xFFFF}}) {
    for (std::size_t length = 0; length <= 300; ++length) {
      const std::string plain = SampleBytes(length, key);
      const std::string stored = Coder(plain, key);
      ASSERT_EQ(stored.size(), (length + 2) / 3 * 4) << "length " << length;
      ASSERT_TRUE(IsBase64Text(stored)) << stored;
      ASSERT_EQ(Decoder(stored, key), plain) << "length " << length << " key " << key;
    }
  }
}

TEST(Coder, TheKeyMatters) {
  const std::string plain = "secret";
  EXPECT_NE(Coder(plain, 0x1234), Coder(plain, 0x9876));
  EXPECT_NE(Decoder(Coder(plain, 0x1234), 0x9876), plain);
}

TEST(Decoder, ReadsCutAndMalformedTextWithoutFailing) {
  // Earlier versions cut the stored form to 255 characters: 63 whole groups
  // and three characters, which still carry two whole bytes.
  const std::string plain = SampleBytes(200, 3);
  const std::string cut = Coder(plain, kDrivePasswordKey).substr(0, 255);
  EXPECT_EQ(Decoder(cut, kDrivePasswordKey), plain.substr(0, 191));

  struct Case {
    std::string text;
    std::size_t bytes;
  };
  const Case cases[] = {{"A", 0}, {"AB", 1}, {"====", 0}, {"A===", 0}, {"*#!~", 3}, {"QUJD\xC3\xA4", 4}};
  for (const auto& c : cases) {
    EXPECT_EQ(Decoder(c.text, kDrivePasswordKey).size(), c.bytes) << c.text;
  }
}

}  // namespace
}  // namespace mv::test
