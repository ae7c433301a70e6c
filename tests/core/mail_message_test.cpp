/*
 * Checks the pieces that make up a report mail: splitting the recipient list, accepting only bare
 * addresses, and formatting the date and message ID. It also covers encoding header text as UTF-8
 * encoded words, quoted-printable body encoding and the assembled message. DecodedWords reverses
 * the header encoding, so tests can compare text without fixing where words are split. The last
 * test shows BuildMailMessage combining headers and a quoted-printable body.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/fs/base64.h"
#include "app/shell/mail_message.h"

namespace mv::test {
namespace {

TEST(MailMessage, RecipientsAreACommaList) {
  // Entries are trimmed of blanks and tabs and empty ones are dropped, so an empty or blank list
  // gives no recipients.
  const std::pair<const wchar_t*, std::vector<std::wstring>> cases[] = {
      {L"a@x.de", {L"a@x.de"}},
      {L"a@x.de,b@y.org", {L"a@x.de", L"b@y.org"}},
      {L"  a@x.de ,\tb@y.org  ", {L"a@x.de", L"b@y.org"}},
      {L"a@x.de,, ,b@y.org,", {L"a@x.de", L"b@y.org"}},
      {L"", {}},
      {L" , ", {}},
  };
  for (const auto& [list, expected] : cases) EXPECT_EQ(SplitRecipients(list), expected) << list;
}

TEST(MailMessage, OnlyPlainAddressesPass) {
  // Anything beyond an ASCII local part, one @ and a domain is refused. That includes angle
  // brackets, blanks, commas, non-ASCII letters and line breaks that would start another SMTP
  // command.
  const std::pair<const wchar_t*, bool> cases[] = {
      {L"a@x.de", true},         {L"first.last+tag@sub.example.org", true},
      {L"a", false},             {L"@x.de", false},
      {L"a@", false},            {L"a b@x.de", false},
      {L"<a@x.de>", false},      {L"a@x.de\r\nRCPT TO:<b@y.org>", false},
      {L"m\x00FCller@x.de", false}, {L"a,b@x.de", false},
  };
  for (const auto& [address, plain] : cases) EXPECT_EQ(IsPlainMailAddress(address), plain) << address;
}

TEST(MailMessage, DateHasTheMailFormWithTheZoneOffset) {
  // The fourth field is the weekday, with 0 for Sunday, and the last is the zone offset in
  // minutes. So 60 gives +0100, and -570, nine and a half hours, gives -0930. The day is not
  // zero-padded.
  EXPECT_EQ(FormatMailDate({2026, 12, 14, 1, 17, 52, 7, 60}), "Mon, 14 Dec 2026 17:52:07 +0100");
  EXPECT_EQ(FormatMailDate({2027, 1, 3, 0, 0, 0, 0, 0}), "Sun, 3 Jan 2027 00:00:00 +0000");
  EXPECT_EQ(FormatMailDate({2026, 7, 4, 6, 23, 59, 59, -570}), "Sat, 4 Jul 2026 23:59:59 -0930");
}

TEST(MailMessage, MessageIdUsesTheSendersDomain) {
  EXPECT_EQ(MakeMessageId("0a1b", L"reports@mail.example.org"), "<0a1b@mail.example.org>");
  // Without an @ the domain falls back to a fixed name.
  EXPECT_EQ(MakeMessageId("0a1b", L"nobody"), "<0a1b@mirrovantica>");
}

// The text of encoded words, decoded again.
std::string DecodedWords(const std::string& header) {
  std::string text;
  std::size_t start = 0;
  // Each word runs from the prefix to the next ?=, and 10 is the prefix's length.
  while ((start = header.find("=?UTF-8?B?", start)) != std::string::npos) {
    start += 10;
    const std::size_t end = header.find("?=", start);
    text += DecodeBase64(header.substr(start, end - start));
    start = end + 2;
  }
  return text;
}

TEST(MailMessage, HeaderTextIsEncodedOnlyWhenItIsNotPlainAscii) {
  EXPECT_EQ(EncodeHeaderText(L"Backup report"), "Backup report");
  // CR and LF each become a blank, so no second header line can be started.
  EXPECT_EQ(EncodeHeaderText(L"line\r\nBcc: x@y.z"), "line  Bcc: x@y.z");
  // Text that looks like an encoded word is encoded, so it reads back as itself.
  EXPECT_EQ(DecodedWords(EncodeHeaderText(L"=?UTF-8?B?QQ==?=")), "=?UTF-8?B?QQ==?=");

  const std::string umlauts = EncodeHeaderText(L"Bericht f\x00FCr M\x00FCller");
  EXPECT_EQ(umlauts, "=?UTF-8?B?" + EncodeBase64("Bericht f\xC3\xBCr M\xC3\xBCller") + "?=");

  // A long subject of two-byte characters: words of at most 75 characters on
  // folded lines, no character cut in two.
  const std::wstring longText(100, L'\x00E4');
  // 100 two-byte characters make 200 UTF-8 bytes, more than one 75-character word holds, so the
  // result must span several lines.
  const std::string folded = EncodeHeaderText(longText);
  std::string expected;
  for (int i = 0; i < 100; ++i) expected += "\xC3\xA4";
  EXPECT_EQ(DecodedWords(folded), expected);
  std::size_t lineStart = 0;
  int lines = 0;
  // After the last line, end is the string's size and lineStart moves two past it, which ends the
  // loop.
  while (lineStart <= folded.size()) {
    std::size_t end = folded.find("\r\n", lineStart);
    if (end == std::string::npos) end = folded.size();
    std::string line = folded.substr(lineStart, end - lineStart);
    if (lines > 0) {
      // Each continuation line starts with a blank, which is what folding adds.
      ASSERT_EQ(line.front(), ' ');
      line.erase(0, 1);
    }
    EXPECT_LE(line.size(), 75u);
    // Ten characters of prefix and two of ?= surround the Base64. An odd decoded length would mean
    // a two-byte character was split between words.
    EXPECT_EQ(DecodeBase64(line.substr(10, line.size() - 12)).size() % 2, 0u) << "a character was cut";
    ++lines;
    lineStart = end + 2;
  }
  EXPECT_GT(lines, 1);
}

TEST(MailMessage, QuotedPrintableKeepsEveryByteAndShortLines) {
  // Equal signs, non-ASCII bytes, and a blank or tab before a line end are escaped. A bare LF
  // becomes CRLF and a final CRLF is added when missing. A leading dot stays, and empty input
  // stays empty.
  const std::pair<std::string, std::string> cases[] = {
      {"plain line", "plain line\r\n"},
      {"a=b", "a=3Db\r\n"},
      {"f\xC3\xBCr", "f=C3=BCr\r\n"},
      {"trailing blank ", "trailing blank=20\r\n"},
      {"tab\t", "tab=09\r\n"},
      {"inner  blanks stay", "inner  blanks stay\r\n"},
      {"one\r\ntwo\nthree", "one\r\ntwo\r\nthree\r\n"},
      {"ends with newline\r\n", "ends with newline\r\n"},
      {"\r\n\r\n", "\r\n\r\n"},
      {".dot stays for the dialogue", ".dot stays for the dialogue\r\n"},
      {"", ""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(EncodeQuotedPrintable(in), out) << in;

  // 80 "x": a soft break after 75 characters.
  EXPECT_EQ(EncodeQuotedPrintable(std::string(80, 'x')), std::string(75, 'x') + "=\r\n" + std::string(5, 'x') + "\r\n");
  // An escape is never cut by a soft break.
  const std::string escapes = EncodeQuotedPrintable(std::string(30, '='));
  EXPECT_EQ(escapes.substr(0, 75), [] {
    std::string s;
    for (int i = 0; i < 25; ++i) s += "=3D";
    return s;
  }());
  EXPECT_EQ(escapes.substr(75), "=\r\n=3D=3D=3D=3D=3D\r\n");
}

TEST(MailMessage, BuildsHeadersAndBody) {
  MailMessage message;
  message.senderName = L"Mirrovantica";
  message.senderAddress = L"reports@example.org";
  message.recipients = {L"a@x.de", L"b@y.org"};
  message.subject = L"Sicherung: Warnungen";
  message.body = L"Job \x201E" L"Daten\x201C\r\n.hidden copied\r\n";
  message.date = "Mon, 14 Dec 2026 17:52:07 +0100";
  message.messageId = "<id@example.org>";
  // Header order is fixed and recipients are joined by a comma and a blank. The ASCII subject
  // stays unencoded, and the body is quoted-printable with its typographic quotes as UTF-8
  // escapes.
  EXPECT_EQ(BuildMailMessage(message),
            "From: \"Mirrovantica\" <reports@example.org>\r\n"
            "To: a@x.de, b@y.org\r\n"
            "Subject: Sicherung: Warnungen\r\n"
            "Date: Mon, 14 Dec 2026 17:52:07 +0100\r\n"
            "Message-ID: <id@example.org>\r\n"
            "MIME-Version: 1.0\r\n"
            "Content-Type: text/plain; charset=UTF-8\r\n"
            "Content-Transfer-Encoding: quoted-printable\r\n"
            "\r\n"
            "Job =E2=80=9EDaten=E2=80=9C\r\n"
            ".hidden copied\r\n");
}

}  // namespace
}  // namespace mv::test
