/*
 * Loads and saves the program-wide mail server settings in the registry. LoadMailSettings reads
 * the program key's values and the optional relay subkey. SaveMailSettings writes back only the
 * values the dialog edits. Passwords pass through ReadPassword and WritePassword, which tell the
 * clear and protected forms apart by the value's registry type and hand the bytes to the
 * PasswordProtection given by the caller.
 */
#include "app/shell/mail_settings.h"

#include <cstdint>
#include <vector>

#include "common/reg_values.h"
#include "common/utf8_codec.h"

namespace mv {
namespace {

constexpr wchar_t kRelaySubkey[] = L"Relay";

// The password of `name` in either stored form; nothing when it is missing,
// of another type, or protected in a form that does not open.
std::optional<std::wstring> ReadPassword(Registry& registry, const std::wstring& path, const std::wstring& name,
                                         PasswordProtection& protection) {
  // The value's type alone decides its form: text is read as a clear password and binary as a
  // protected blob, while any other type or a missing value yields nothing.
  const std::optional<RegValueKind> kind = registry.ValueKind(path, name);
  if (kind == RegValueKind::Text) return registry.ReadText(path, name);
  if (kind != RegValueKind::Binary) return std::nullopt;
  const std::optional<std::vector<std::uint8_t>> blob = registry.ReadBinary(path, name);
  if (!blob) return std::nullopt;
  // The blob's bytes are viewed as characters in place for Unprotect, and a blob that does not
  // open yields nothing.
  const std::optional<std::string> plain =
      protection.Unprotect(std::string_view(reinterpret_cast<const char*>(blob->data()), blob->size()));
  if (!plain) return std::nullopt;
  return FromUtf8(*plain);
}

// Writes the protected form; never the password in the clear. False when the
// platform could not protect it or the registry refused the value.
bool WritePassword(Registry& registry, const std::wstring& path, const std::wstring& name,
                   const std::wstring& password, PasswordProtection& protection) {
  // An empty password skips protection and is written as empty text, so it reads back through the
  // text branch.
  if (password.empty()) return registry.WriteText(path, name, L"");
  const std::optional<std::string> blob = protection.Protect(ToUtf8(password));
  // When protection fails nothing is written, so the value previously stored under that name stays
  // as it was.
  if (!blob) return false;
  return registry.WriteBinary(path, name, std::vector<std::uint8_t>(blob->begin(), blob->end()));
}

std::optional<RelayAccount> LoadRelayAccount(Registry& registry, PasswordProtection& protection) {
  const RegValues relay(registry, RegPath(kProgramKey, kRelaySubkey));
  const std::optional<std::wstring> host = relay.Text(L"Host");
  // Without "Host" the relay account counts as not configured, even when a user, password or
  // sender is stored.
  if (!host) return std::nullopt;
  return RelayAccount{.host = *host,
                      .user = relay.TextOr(L"User"),
                      .password = ReadPassword(registry, relay.Path(), L"Password", protection).value_or(L""),
                      .sender = relay.TextOr(L"Sender")};
}

}  // namespace

MailSettings LoadMailSettings(Registry& registry, PasswordProtection& protection) {
  const RegValues program(registry, kProgramKey);
  return MailSettings{.internalServer = program.BoolOr(L"InternalServer", true),
                      .server = program.Text(L"SMTPServer"),
                      .port = program.Text(L"SMTPPort"),
                      .user = program.Text(L"SMTPUser"),
                      .password = ReadPassword(registry, kProgramKey, L"SMTPPassword", protection),
                      .encryption = program.IntOr(L"SMTPEncryption", 0),
                      .relay = LoadRelayAccount(registry, protection)};
}

bool SaveMailSettings(Registry& registry, PasswordProtection& protection, const MailSettings& settings) {
  const RegValues program(registry, kProgramKey);
  // Each later write is placed before "&& written", so it is always evaluated and one failed write
  // does not stop the others.
  bool written = program.SetBool(L"InternalServer", settings.internalServer);
  written = program.SetText(L"SMTPServer", settings.server.value_or(L"")) && written;
  written = program.SetText(L"SMTPUser", settings.user.value_or(L"")) && written;
  written = WritePassword(registry, kProgramKey, L"SMTPPassword", settings.password.value_or(L""), protection) &&
            written;
  // A missing port is written as empty text, so after a save it loads as an empty text and the
  // dialog no longer falls back to "25".
  written = program.SetText(L"SMTPPort", settings.port.value_or(L"")) && written;
  return program.SetInt(L"SMTPEncryption", settings.encryption) && written;
}

}  // namespace mv
