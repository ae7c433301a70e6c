// A stored mapping password ("From" of a drive action) is registry text that
// anyone may have edited; reading it must take any text, in either stored form.

#include "app/fs/stored_password.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/support/sealing_password_protection.h"

using mv::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  mv::test::SealingPasswordProtection protection;
  // Any stored text reads, as the registry text its bytes spell (Latin-1).
  std::wstring stored;
  for (const char c : mv::fuzz::BytesOf(data, size)) stored.push_back(static_cast<unsigned char>(c));
  const std::wstring password = mv::ReadStoredPassword(stored, protection);
  Check(password.size() <= stored.size(), "a stored text holds no more characters than it reads as");
  // Any password stores in the protected form and reads back.
  if (const std::optional<std::wstring> text = mv::fuzz::TextOf(data, size)) {
    const std::wstring written = mv::StorePassword(*text, protection);
    Check(written.empty() == text->empty(), "only an empty password stores as nothing");
    Check(mv::ReadStoredPassword(written, protection) == *text, "a stored password reads back");
  }
  return 0;
}
