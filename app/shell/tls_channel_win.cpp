/*
 * Runs a client TLS session over an SmtpSocket with SChannel. Handshake acquires outbound
 * credentials, exchanges tokens with the server until the context is complete, records the stream
 * sizes and then checks the server certificate itself. Send then splits plain text into records
 * and encrypts them, and Receive decrypts records. The handshake and every Receive share
 * encrypted_, the buffer of received bytes, so bytes one step leaves over are decrypted by the
 * next. Send and Receive need a successful Handshake first.
 */
#include "app/shell/tls_channel_win.h"

#include <schannel.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "app/shell/server_certificate_win.h"

namespace mv {

namespace {

// The most asked of the socket in one Receive call.
constexpr std::size_t kReceiveChunkBytes = 16 * 1024;
// A handshake or record larger than this is not a mail server's.
constexpr std::size_t kEncryptedBytesMax = 256 * 1024;
// With ISC_REQ_ALLOCATE_MEMORY SChannel allocates each output token itself, and SendToken frees
// it; ISC_REQ_STREAM selects stream mode, which the record buffers of Send and Receive follow.
constexpr DWORD kContextRequest = ISC_REQ_SEQUENCE_DETECT | ISC_REQ_REPLAY_DETECT | ISC_REQ_CONFIDENTIALITY |
                                  ISC_REQ_ALLOCATE_MEMORY | ISC_REQ_STREAM | ISC_REQ_EXTENDED_ERROR;

// Tls10 and Tls12 each enable only that one client protocol.
DWORD ProtocolsOf(MailTlsVersion version) {
  switch (version) {
    case MailTlsVersion::Tls10: return SP_PROT_TLS1_0_CLIENT;
    case MailTlsVersion::Tls12: return SP_PROT_TLS1_2_CLIENT;
    case MailTlsVersion::Negotiated: break;
  }
  return 0;  // the platform's defaults
}

// Frees memory SChannel allocated for a token when it goes out of scope, on every return path.
struct ContextBuffer {
  void* bytes = nullptr;
  ~ContextBuffer() {
    if (bytes) FreeContextBuffer(bytes);
  }
};

}  // namespace

// Each handle is released only when its flag shows it was acquired.
TlsChannel::~TlsChannel() {
  if (haveContext_) DeleteSecurityContext(&context_);
  if (haveCredentials_) FreeCredentialsHandle(&credentials_);
}

// Refuses once more than kEncryptedBytesMax bytes wait undecrypted, so a message that never
// completes ends the connection instead of growing the buffer; the check comes before the read, so
// the buffer can reach the cap plus one chunk. Also false when the socket yields nothing.
bool TlsChannel::ReadMore() {
  if (encrypted_.size() > kEncryptedBytesMax) return false;
  const std::optional<std::string> bytes = socket_.Receive(kReceiveChunkBytes);
  if (!bytes) return false;
  encrypted_ += *bytes;
  return true;
}

bool TlsChannel::SendToken(const SecBuffer& token) {
  // Ownership is taken before any check, so the token is freed also when it is empty or the send
  // fails; an empty token means nothing to send and counts as success.
  ContextBuffer owner{token.pvBuffer};
  if (!token.pvBuffer || token.cbBuffer == 0) return true;
  return socket_.SendAll(std::string_view(static_cast<const char*>(token.pvBuffer), token.cbBuffer));
}

bool TlsChannel::CertificateTrusted(const std::wstring& host) {
  PCCERT_CONTEXT certificate = nullptr;
  // The certificate context returned here is the caller's to free, hence
  // CertFreeCertificateContext below.
  if (QueryContextAttributesW(&context_, SECPKG_ATTR_REMOTE_CERT_CONTEXT, &certificate) != SEC_E_OK) return false;
  const bool trusted = ServerCertificateTrusted(certificate, host);
  CertFreeCertificateContext(certificate);
  return trusted;
}

bool TlsChannel::Handshake(const std::wstring& host, MailTlsVersion version) {
  // The certificate is judged by us after the handshake, on every platform alike.
  SCHANNEL_CRED credential{};
  credential.dwVersion = SCHANNEL_CRED_VERSION;
  credential.grbitEnabledProtocols = ProtocolsOf(version);
  // SChannel does not validate the server's chain (CertificateTrusted does afterwards), and no
  // client certificate is offered.
  credential.dwFlags = SCH_CRED_MANUAL_CRED_VALIDATION | SCH_CRED_NO_DEFAULT_CREDS;
  wchar_t package[] = UNISP_NAME_W;
  if (AcquireCredentialsHandleW(nullptr, package, SECPKG_CRED_OUTBOUND, nullptr, &credential, nullptr, nullptr,
                                &credentials_, nullptr) != SEC_E_OK) {
    return false;
  }
  haveCredentials_ = true;

  // A mutable copy, as InitializeSecurityContextW takes a non-const target name.
  std::wstring target = host;
  DWORD attributes = 0;
  SecBuffer firstOut{0, SECBUFFER_TOKEN, nullptr};
  SecBufferDesc firstOutDesc{SECBUFFER_VERSION, 1, &firstOut};
  SECURITY_STATUS status = InitializeSecurityContextW(&credentials_, nullptr, target.data(), kContextRequest, 0, 0,
                                                      nullptr, 0, &context_, &firstOutDesc, &attributes, nullptr);
  // The first call must produce the client's opening token; any status but SEC_I_CONTINUE_NEEDED
  // ends the handshake.
  if (status != SEC_I_CONTINUE_NEEDED) return false;
  haveContext_ = true;
  if (!SendToken(firstOut)) return false;

  while (true) {
    if (encrypted_.empty() && !ReadMore()) return false;
    // All buffered bytes are offered; the empty second buffer is where SChannel reports unconsumed
    // trailing bytes as SECBUFFER_EXTRA.
    SecBuffer in[2] = {{static_cast<unsigned long>(encrypted_.size()), SECBUFFER_TOKEN, encrypted_.data()},
                       {0, SECBUFFER_EMPTY, nullptr}};
    SecBufferDesc inDesc{SECBUFFER_VERSION, 2, in};
    SecBuffer out{0, SECBUFFER_TOKEN, nullptr};
    SecBufferDesc outDesc{SECBUFFER_VERSION, 1, &out};
    status = InitializeSecurityContextW(&credentials_, &context_, target.data(), kContextRequest, 0, 0, &inDesc, 0,
                                        nullptr, &outDesc, &attributes, nullptr);
    // Too few bytes for a whole message: read more and offer the grown buffer again.
    if (status == SEC_E_INCOMPLETE_MESSAGE) {
      if (!ReadMore()) return false;
      continue;
    }
    // Sent before the status is checked, so the token is freed in every case and an error reply
    // SChannel produced (extended errors are requested) still reaches the server.
    const bool sent = SendToken(out);
    if (status != SEC_E_OK && status != SEC_I_CONTINUE_NEEDED) return false;
    if (!sent) return false;
    // SECBUFFER_EXTRA: the last bytes belong to the next message (or, at the end, to the data).
    if (in[1].BufferType == SECBUFFER_EXTRA) {
      // Keeps only the last cbBuffer bytes: with 1000 buffered and 200 extra, the first 800 are
      // erased.
      encrypted_.erase(0, encrypted_.size() - in[1].cbBuffer);
    } else {
      encrypted_.clear();
    }
    if (status == SEC_E_OK) break;
  }
  // Send needs the header, trailer and maximum message sizes queried here.
  return QueryContextAttributesW(&context_, SECPKG_ATTR_STREAM_SIZES, &sizes_) == SEC_E_OK &&
         CertificateTrusted(host);
}

bool TlsChannel::Send(std::string_view plain) {
  std::vector<char> record;
  while (!plain.empty()) {
    // Example: with cbMaximumMessage 16384, 40000 bytes go out as records of 16384, 16384 and
    // 7232; empty input sends nothing and succeeds.
    const std::size_t chunk = std::min<std::size_t>(plain.size(), sizes_.cbMaximumMessage);
    // Header, payload and trailer share one buffer so EncryptMessage can encrypt in place.
    record.assign(sizes_.cbHeader + chunk + sizes_.cbTrailer, '\0');
    std::memcpy(record.data() + sizes_.cbHeader, plain.data(), chunk);
    SecBuffer buffers[4] = {
        {sizes_.cbHeader, SECBUFFER_STREAM_HEADER, record.data()},
        {static_cast<unsigned long>(chunk), SECBUFFER_DATA, record.data() + sizes_.cbHeader},
        {sizes_.cbTrailer, SECBUFFER_STREAM_TRAILER, record.data() + sizes_.cbHeader + chunk},
        {0, SECBUFFER_EMPTY, nullptr}};
    SecBufferDesc desc{SECBUFFER_VERSION, 4, buffers};
    if (EncryptMessage(&context_, 0, &desc, 0) != SEC_E_OK) return false;
    // EncryptMessage may shrink the trailer, so the record size is summed from the buffers after
    // the call.
    const std::size_t size = buffers[0].cbBuffer + buffers[1].cbBuffer + buffers[2].cbBuffer;
    if (!socket_.SendAll(std::string_view(record.data(), size))) return false;
    plain.remove_prefix(chunk);
  }
  return true;
}

std::optional<std::string> TlsChannel::Receive() {
  while (true) {
    if (encrypted_.empty() && !ReadMore()) return std::nullopt;
    // DecryptMessage works in place on encrypted_ and retypes the spare buffers as header, data,
    // trailer and extra.
    SecBuffer buffers[4] = {{static_cast<unsigned long>(encrypted_.size()), SECBUFFER_DATA, encrypted_.data()},
                            {0, SECBUFFER_EMPTY, nullptr},
                            {0, SECBUFFER_EMPTY, nullptr},
                            {0, SECBUFFER_EMPTY, nullptr}};
    SecBufferDesc desc{SECBUFFER_VERSION, 4, buffers};
    const SECURITY_STATUS status = DecryptMessage(&context_, &desc, 0, nullptr);
    if (status == SEC_E_INCOMPLETE_MESSAGE) {
      if (!ReadMore()) return std::nullopt;
      continue;
    }
    // A closed session (SEC_I_CONTEXT_EXPIRED), renegotiation and errors all end the connection.
    if (status != SEC_E_OK) return std::nullopt;
    std::string plain;
    std::string extra;
    for (const SecBuffer& buffer : buffers) {
      // Copied out now: the data buffer points into encrypted_, which is replaced below.
      if (buffer.BufferType == SECBUFFER_DATA) plain.assign(static_cast<const char*>(buffer.pvBuffer), buffer.cbBuffer);
      if (buffer.BufferType == SECBUFFER_EXTRA) {
        // Extra bytes are the tail of encrypted_ and begin the next record.
        extra.assign(encrypted_.data() + encrypted_.size() - buffer.cbBuffer, buffer.cbBuffer);
      }
    }
    encrypted_ = std::move(extra);
    // A record without payload yields nothing; the loop then decrypts the next one.
    if (!plain.empty()) return plain;
  }
}

}  // namespace mv
