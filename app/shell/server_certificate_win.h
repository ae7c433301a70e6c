#pragma once
// Our own check of a mail server's certificate: the TLS layer is told not to
// judge it, because not every platform's TLS layer does (Wine's never does).

#include <windows.h>
#include <wincrypt.h>

#include <string>

namespace mv {

// True when the certificate chains to a trusted root for server use without
// any trust error, and names `host`. A chain the policy alone would pass (a
// leaf from an unknown authority) is refused as well.
bool ServerCertificateTrusted(PCCERT_CONTEXT certificate, const std::wstring& host);

}  // namespace mv
