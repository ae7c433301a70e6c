/*
 * Builds a plain-text RFC 5322 message. Header text that is printable ASCII goes in as it is;
 * other text becomes UTF-8 Base64 encoded words, cut at character boundaries. The body is
 * converted to UTF-8 and encoded as quoted-printable line by line, with CRLF line ends. The
 * recipient, address, date and message ID helpers prepare values for BuildMailMessage, which
 * inserts the date and the message ID as given.
 */
#include "app/shell/mail_message.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/fs/base64.h"
#include "common/utf8_codec.h"

namespace mv {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";
// RFC 2045 limits a quoted-printable line to 76 characters; the soft break's "=" takes one of
// them.
constexpr std::size_t kQuotedPrintableLineMax = 76;
// 45 bytes give 60 Base64 characters, so a word with its 12 framing characters stays within 75.
constexpr std::size_t kEncodedWordBytesMax = 45;

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

// Plain means printable ASCII without "=?", which a reader would take as the start of an encoded
// word.
bool IsPlainHeaderText(std::wstring_view text) {
  for (const wchar_t c : text) {
    if (c < 0x20 || c > 0x7E) return false;
  }
  return text.find(L"=?") == std::wstring_view::npos;
}

// Each wide character is cast to char, which keeps ASCII characters unchanged.
std::string Ascii(std::wstring_view text) { return std::string(text.begin(), text.end()); }

// Cuts UTF-8 text into pieces of at most `maxBytes` without splitting a character.
std::vector<std::string> Utf8Pieces(std::string_view text, std::size_t maxBytes) {
  std::vector<std::string> pieces;
  while (!text.empty()) {
    std::size_t size = std::min(maxBytes, text.size());
    while (size < text.size() && size > 1 && (static_cast<unsigned char>(text[size]) & 0xC0) == 0x80) --size;
    pieces.emplace_back(text.substr(0, size));
    text.remove_prefix(size);
  }
  return pieces;
}

// The byte 0x3D ("=") gives "=3D".
std::string EscapedByte(unsigned char byte) {
  return std::string{'=', kHexDigits[byte >> 4], kHexDigits[byte & 0x0F]};
}

std::string EncodeQuotedPrintableLine(std::string_view line) {
  std::string out;
  std::size_t lineLength = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto byte = static_cast<unsigned char>(line[i]);
    const bool last = i + 1 == line.size();
    // Printable ASCII other than "=" goes in literally, and so do space and tab except at the end
    // of a line: "a " becomes "a=20".
    const bool literal = (byte >= 33 && byte <= 126 && byte != '=') || ((byte == ' ' || byte == '\t') && !last);
    const std::string token = literal ? std::string(1, static_cast<char>(byte)) : EscapedByte(byte);
    // Keep room for the "=" of a soft line break.
    if (lineLength + token.size() > kQuotedPrintableLineMax - 1) {
      out += "=\r\n";
      lineLength = 0;
    }
    out += token;
    lineLength += token.size();
  }
  // Every line, even an empty one, ends with CRLF.
  return out + "\r\n";
}

std::string DisplayName(std::wstring_view name) {
  // Quoting is used only when the name is plain and holds no quote or backslash; any other name
  // becomes encoded words.
  const bool quotable = IsPlainHeaderText(name) && name.find_first_of(L"\"\\") == std::wstring_view::npos;
  if (!quotable) return EncodeHeaderText(name);
  std::string quoted = "\"";
  quoted.append(Ascii(name)).append("\"");
  return quoted;
}

// Recipients are joined as they are, with ", " between them.
std::string JoinedRecipients(const std::vector<std::wstring>& recipients) {
  std::string joined;
  for (const std::wstring& recipient : recipients) {
    if (!joined.empty()) joined += ", ";
    joined += Ascii(recipient);
  }
  return joined;
}

}  // namespace

std::vector<std::wstring> SplitRecipients(std::wstring_view list) {
  std::vector<std::wstring> recipients;
  std::size_t start = 0;
  // The condition is <= so that the text after the last comma is taken too. Empty items are
  // dropped: "a, ,b," gives {"a", "b"}.
  while (start <= list.size()) {
    const std::size_t comma = std::min(list.find(L',', start), list.size());
    std::wstring_view item = list.substr(start, comma - start);
    while (!item.empty() && IsBlank(item.front())) item.remove_prefix(1);
    while (!item.empty() && IsBlank(item.back())) item.remove_suffix(1);
    if (!item.empty()) recipients.emplace_back(item);
    start = comma + 1;
  }
  return recipients;
}

bool IsPlainMailAddress(std::wstring_view address) {
  for (const wchar_t c : address) {
    // Rejects blanks, control and non-ASCII characters, and the characters that separate or frame
    // addresses in a header. The last "@" needs text on both sides.
    if (c <= 0x20 || c > 0x7E || c == L',' || c == L'<' || c == L'>') return false;
  }
  const std::size_t at = address.rfind(L'@');
  return at != std::wstring_view::npos && at > 0 && at + 1 < address.size();
}

std::string FormatMailDate(const MailDateParts& date) {
  static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // The offset is split into hours and minutes: -90 gives "-0130".
  const int offset = std::abs(date.utcOffsetMinutes);
  char text[64];
  // dayOfWeek is taken modulo 7 with 0 as Sunday; (month + 11) % 12 turns month 1 into Jan and 12
  // into Dec.
  std::snprintf(text, sizeof text, "%s, %d %s %04d %02d:%02d:%02d %c%02d%02d", kDays[date.dayOfWeek % 7], date.day,
                kMonths[(date.month + 11) % 12], date.year, date.hour, date.minute, date.second,
                date.utcOffsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60);
  return text;
}

std::string MakeMessageId(std::string_view unique, std::wstring_view senderAddress) {
  const std::size_t at = senderAddress.rfind(L'@');
  // The domain is whatever follows the last "@", so "user@" gives an empty domain; an address
  // without "@" takes the fixed domain.
  const std::string domain = at == std::wstring_view::npos ? "mirrovantica" : Ascii(senderAddress.substr(at + 1));
  std::string id = "<";
  id.append(unique).append("@").append(domain).append(">");
  return id;
}

std::string EncodeHeaderText(std::wstring_view text) {
  std::wstring cleaned(text);
  for (wchar_t& c : cleaned) {
    // Control characters, CR and LF among them, become spaces, so the text cannot add header lines
    // of its own.
    if (c < 0x20 || c == 0x7F) c = L' ';
  }
  if (IsPlainHeaderText(cleaned)) return Ascii(cleaned);
  std::string encoded;
  // Each piece of at most 45 bytes becomes 60 Base64 characters. The encoded words are joined by
  // CRLF and a space, which folds the header.
  for (const std::string& piece : Utf8Pieces(ToUtf8(cleaned), kEncodedWordBytesMax)) {
    if (!encoded.empty()) encoded += "\r\n ";
    encoded += "=?UTF-8?B?" + EncodeBase64(piece) + "?=";
  }
  return encoded;
}

std::string EncodeQuotedPrintable(std::string_view utf8) {
  std::string out;
  std::size_t start = 0;
  // An empty body gives an empty result. "a\n" gives one line and no empty line after it; "a\n\nb"
  // gives three.
  while (start < utf8.size()) {
    std::size_t end = utf8.find('\n', start);
    if (end == std::string_view::npos) end = utf8.size();
    std::string_view line = utf8.substr(start, end - start);
    // LF and CRLF both end a line; a CR elsewhere is escaped as "=0D".
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    out += EncodeQuotedPrintableLine(line);
    start = end + 1;
  }
  return out;
}

std::string BuildMailMessage(const MailMessage& message) {
  std::string text;
  // The address goes between the angle brackets without encoding.
  text += "From: " + DisplayName(message.senderName) + " <" + Ascii(message.senderAddress) + ">\r\n";
  text += "To: " + JoinedRecipients(message.recipients) + "\r\n";
  text += "Subject: " + EncodeHeaderText(message.subject) + "\r\n";
  // The date and the message ID go in as given, so they must already be formatted, as
  // FormatMailDate and MakeMessageId do.
  text += "Date: " + message.date + "\r\n";
  text += "Message-ID: " + message.messageId + "\r\n";
  text += "MIME-Version: 1.0\r\n";
  text += "Content-Type: text/plain; charset=UTF-8\r\n";
  text += "Content-Transfer-Encoding: quoted-printable\r\n";
  text += "\r\n";
  return text + EncodeQuotedPrintable(ToUtf8(message.body));
}

}  // namespace mv
