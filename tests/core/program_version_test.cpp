#include <gtest/gtest.h>

#include <vector>

#include "app/run/program_version.h"

namespace mv::test {
namespace {

void Put32(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

// A version resource as the resource compiler lays it out: lengths and type,
// the key "VS_VERSION_INFO" in UTF-16 with padding, then the fixed information.
std::vector<std::uint8_t> VersionResource(std::uint32_t fileVersionHigh, std::uint32_t fileVersionLow) {
  std::vector<std::uint8_t> bytes{0x5C, 0x03, 0x34, 0x00, 0x00, 0x00};
  for (char c : std::string("VS_VERSION_INFO")) {
    bytes.push_back(static_cast<std::uint8_t>(c));
    bytes.push_back(0);
  }
  bytes.insert(bytes.end(), {0, 0, 0, 0});  // terminator and padding to 40 bytes
  Put32(bytes, 0xFEEF04BD);
  Put32(bytes, 0x00010000);
  Put32(bytes, fileVersionHigh);
  Put32(bytes, fileVersionLow);
  Put32(bytes, 0x00070008);  // product version, which must not be taken
  return bytes;
}

TEST(ProgramVersion, IsReadFromTheFixedFileInformation) {
  const auto version = VersionFromVersionResource(VersionResource(0x00060001, 0x00020003));
  ASSERT_TRUE(version.has_value());
  EXPECT_EQ(version->major, 6);
  EXPECT_EQ(version->minor, 1);
  const auto large = VersionFromVersionResource(VersionResource(0x000C0102, 0));
  ASSERT_TRUE(large.has_value());
  EXPECT_EQ(large->major, 12);
  EXPECT_EQ(large->minor, 258);
}

TEST(ProgramVersion, AllFourNumbersForTheVersionLabel) {
  const auto version = FileVersionFromVersionResource(VersionResource(0x00060001, 0x00020003));
  ASSERT_TRUE(version.has_value());
  EXPECT_EQ(*version, (FileVersion{6, 1, 2, 3}));
  EXPECT_EQ(VersionLabelText(*version), L"Version 6.1.2.3");
  EXPECT_EQ(VersionLabelText(FileVersion{10, 0, 65535, 12}), L"Version 10.0.65535.12");
}

TEST(ProgramVersion, NothingWithoutTheSignatureOrWhenCutShort) {
  std::vector<std::uint8_t> resource = VersionResource(0x00060001, 0);
  EXPECT_FALSE(VersionFromVersionResource(std::span(resource).first(46)).has_value());
  resource[40] = 0;  // break the signature
  EXPECT_FALSE(VersionFromVersionResource(resource).has_value());
  EXPECT_FALSE(VersionFromVersionResource({}).has_value());
}

}  // namespace
}  // namespace mv::test
