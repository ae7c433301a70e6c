/*
 * Creates the test certificates by running a Unix shell script through Wine, decodes the
 * authority's PEM file into DER bytes, and adds them to the current user's root store. Untrust
 * later finds that same certificate by its encoded bytes and deletes it. MakeAndTrust must succeed
 * first, since Untrust does nothing unless trusted_ was set by a successful add.
 */
#include "tests/support/test_authority_win.h"

#include <wincrypt.h>

#include <optional>

#include "tests/support/file_bytes_win.h"
#include "tests/support/unix_command_win.h"
#include "tests/support/wine_win.h"

namespace mv::test {
namespace {

HCERTSTORE OpenRootStore() {
  return CertOpenStore(CERT_STORE_PROV_SYSTEM_W, 0, 0, CERT_SYSTEM_STORE_CURRENT_USER, L"Root");
}

}  // namespace

bool TestAuthority::MakeAndTrust(const std::wstring& folderName, const std::string& scriptFolder) {
  const std::wstring folder = MakeTestFolder(folderName);
  const std::optional<std::string> unixFolder = UnixNameOf(folder);
  if (!unixFolder) return false;
  unixFolder_ = *unixFolder + "/";
  RunUnixCommand("sh " + ShellQuoted(scriptFolder + "make_mail_certificates.sh") + " " + ShellQuoted(unixFolder_));
  const std::string pem = ReadFileBytes(folder + L"test-ca.pem");
  DWORD size = 0;
  // This first call passes no buffer and only reports the decoded size, which sizes authority_ for
  // the second call.
  if (pem.empty() ||
      !CryptStringToBinaryA(pem.c_str(), 0, CRYPT_STRING_BASE64HEADER, nullptr, &size, nullptr, nullptr))
    return false;
  authority_.assign(size, 0);
  CryptStringToBinaryA(pem.c_str(), 0, CRYPT_STRING_BASE64HEADER, authority_.data(), &size, nullptr, nullptr);
  // The store writes its changes to the registry when it is closed; only then
  // does the chain engine, which opens the store itself, see the authority.
  const HCERTSTORE root = OpenRootStore();
  if (!root) return false;
  // Replacing an existing copy lets a repeated run succeed when an earlier run left the authority
  // in the store.
  trusted_ = CertAddEncodedCertificateToStore(root, X509_ASN_ENCODING, authority_.data(), size,
                                              CERT_STORE_ADD_REPLACE_EXISTING, nullptr);
  CertCloseStore(root, 0);
  return trusted_;
}

void TestAuthority::Untrust() {
  if (!trusted_) return;
  // trusted_ is cleared before the store is opened, so a failed removal is not tried again by a
  // later call.
  trusted_ = false;
  const HCERTSTORE root = OpenRootStore();
  if (!root) return;
  const PCCERT_CONTEXT wanted =
      CertCreateCertificateContext(X509_ASN_ENCODING, authority_.data(), static_cast<DWORD>(authority_.size()));
  if (wanted) {
    if (const PCCERT_CONTEXT found =
            CertFindCertificateInStore(root, X509_ASN_ENCODING, 0, CERT_FIND_EXISTING, wanted, nullptr))
      CertDeleteCertificateFromStore(found);
    CertFreeCertificateContext(wanted);
  }
  CertCloseStore(root, 0);
}

}  // namespace mv::test
