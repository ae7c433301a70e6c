#pragma once
// The loopback TLS tests' certificates: made fresh in a test folder by
// make_mail_certificates.sh (a test authority and a "localhost" certificate
// it signed), the authority trusted in the current user's root store of the
// test prefix only, until Untrust. Needs Wine (the script is a Unix one).

#include <windows.h>

#include <string>
#include <vector>

namespace mv::test {

class TestAuthority {
 public:
  // Makes the certificates in the test folder `folderName` with the script in
  // the Unix folder `scriptFolder` (ending in "/") and trusts the authority.
  // False when any step fails.
  bool MakeAndTrust(const std::wstring& folderName, const std::string& scriptFolder);
  // Takes the authority out of the root store again.
  void Untrust();
  // The Unix folder of the certificates, ending in "/".
  const std::string& UnixFolder() const { return unixFolder_; }

 private:
  std::vector<BYTE> authority_;
  std::string unixFolder_;
  bool trusted_ = false;
};

}  // namespace mv::test
