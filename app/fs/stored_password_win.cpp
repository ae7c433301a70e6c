/*
 * Implements PasswordProtection with DPAPI for the current user and gives StorePassword and
 * ReadStoredPassword overloads that build a DpapiPasswordProtection per call. Protect and
 * Unprotect wrap a view as a DATA_BLOB, call DPAPI with no description, entropy or prompt, and
 * copy the result out through TakeBlob, which frees DPAPI's buffer.
 */
#include "app/fs/stored_password_win.h"

#include <windows.h>
#include <dpapi.h>

#include "common/ansi_codec_win.h"

namespace mv {
namespace {

DATA_BLOB BlobOf(std::string_view bytes) {
  // DATA_BLOB holds a non-const pointer, so the view's data is cast; the blob is only passed as
  // input.
  return DATA_BLOB{static_cast<DWORD>(bytes.size()), reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data()))};
}

// DPAPI hands its output in memory the caller frees with LocalFree; a
// password's plain bytes are wiped first.
enum class Wipe { No, Yes };
std::string TakeBlob(DATA_BLOB& out, Wipe wipe) {
  std::string bytes(reinterpret_cast<const char*>(out.pbData), out.cbData);
  // Only Unprotect asks for wiping, since its output is the plain password; Protect's output is
  // the protected blob.
  if (wipe == Wipe::Yes) SecureZeroMemory(out.pbData, out.cbData);
  LocalFree(out.pbData);
  return bytes;
}

}  // namespace

std::optional<std::string> DpapiPasswordProtection::Protect(std::string_view plain) {
  DATA_BLOB in = BlobOf(plain);
  DATA_BLOB out{};
  // CRYPTPROTECT_UI_FORBIDDEN makes DPAPI fail instead of showing a prompt; a failure gives
  // nothing, and StorePassword then stores empty text.
  if (!CryptProtectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) return std::nullopt;
  return TakeBlob(out, Wipe::No);
}

std::optional<std::string> DpapiPasswordProtection::Unprotect(std::string_view blob) {
  DATA_BLOB in = BlobOf(blob);
  DATA_BLOB out{};
  if (!CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) {
    return std::nullopt;
  }
  return TakeBlob(out, Wipe::Yes);
}

std::wstring DpapiPasswordProtection::FromAnsi(std::string_view bytes) { return mv::FromAnsi(bytes); }

std::wstring StorePassword(std::wstring_view password) {
  DpapiPasswordProtection protection;
  return StorePassword(password, protection);
}

std::wstring ReadStoredPassword(std::wstring_view stored) {
  DpapiPasswordProtection protection;
  return ReadStoredPassword(stored, protection);
}

}  // namespace mv
