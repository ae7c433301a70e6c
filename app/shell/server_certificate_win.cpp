/*
 * Checks a server certificate in two steps. CryptoAPI first builds its chain for
 * server-authentication use, and any trust error rejects it. The SSL chain policy then checks the
 * chain against the host name. ChainOwner frees the built chain on every return.
 */
#include "app/shell/server_certificate_win.h"

namespace mv {

namespace {

struct ChainOwner {
  PCCERT_CHAIN_CONTEXT chain = nullptr;
  ~ChainOwner() {
    if (chain) CertFreeCertificateChain(chain);
  }
};

}  // namespace

bool ServerCertificateTrusted(PCCERT_CONTEXT certificate, const std::wstring& host) {
  // A null certificate or an empty host is refused before any chain is built.
  if (!certificate || host.empty()) return false;
  char serverAuth[] = szOID_PKIX_KP_SERVER_AUTH;
  LPSTR usages[] = {serverAuth};
  CERT_CHAIN_PARA chainPara{};
  chainPara.cbSize = sizeof chainPara;
  chainPara.RequestedUsage.dwType = USAGE_MATCH_TYPE_AND;
  chainPara.RequestedUsage.Usage.cUsageIdentifier = 1;
  chainPara.RequestedUsage.Usage.rgpszUsageIdentifier = usages;
  ChainOwner owner;
  if (!CertGetCertificateChain(nullptr, certificate, nullptr, certificate->hCertStore, &chainPara, 0, nullptr,
                               &owner.chain)) {
    return false;
  }
  // Any trust error bit fails here, even one the SSL policy step alone might pass.
  if (owner.chain->TrustStatus.dwErrorStatus != CERT_TRUST_NO_ERROR) return false;

  // A copy, because pwszServerName takes a non-const pointer.
  std::wstring serverName = host;
  SSL_EXTRA_CERT_CHAIN_POLICY_PARA ssl{};
  ssl.cbSize = sizeof ssl;
  ssl.dwAuthType = AUTHTYPE_SERVER;
  ssl.pwszServerName = serverName.data();
  CERT_CHAIN_POLICY_PARA policy{};
  policy.cbSize = sizeof policy;
  policy.pvExtraPolicyPara = &ssl;
  CERT_CHAIN_POLICY_STATUS status{};
  status.cbSize = sizeof status;
  // Both the call and the policy status must succeed; a name mismatch shows up in status.dwError.
  return CertVerifyCertificateChainPolicy(CERT_CHAIN_POLICY_SSL, owner.chain, &policy, &status) &&
         status.dwError == 0;
}

}  // namespace mv
