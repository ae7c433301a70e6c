#pragma once
// The report mail as it goes over the wire: UTF-8 plain text with the headers
// a mail needs, the subject encoded when it is not plain ASCII and the body
// in quoted-printable, so that every line stays short and 7-bit while the
// text keeps every character. Lines end in CR LF; the SMTP dialogue adds the
// dot-stuffing when it sends the message.

#include <string>
#include <string_view>
#include <vector>

namespace mv {

// The moment a mail is sent, in the sender's local time.
struct MailDateParts {
  int year = 0;
  int month = 1;       // 1-12
  int day = 1;
  int dayOfWeek = 0;   // 0 Sunday to 6 Saturday
  int hour = 0;
  int minute = 0;
  int second = 0;
  int utcOffsetMinutes = 0;  // local time minus UTC
};

struct MailMessage {
  std::wstring senderName;
  std::wstring senderAddress;
  std::vector<std::wstring> recipients;
  std::wstring subject;
  std::wstring body;       // lines ended by CR LF or LF
  std::string date;        // FormatMailDate
  std::string messageId;   // MakeMessageId
};

// The addresses of a comma-separated list, blanks around them removed and
// empty entries dropped.
std::vector<std::wstring> SplitRecipients(std::wstring_view list);

// Whether `address` can stand in an SMTP command and a header as it is:
// printable ASCII without blanks, commas or angle brackets, with an "@"
// that has text on both sides.
bool IsPlainMailAddress(std::wstring_view address);

// "Mon, 14 Dec 2026 17:52:27 +0100".
std::string FormatMailDate(const MailDateParts& date);

// "<unique@domain>", the domain taken from the sender's address.
std::string MakeMessageId(std::string_view unique, std::wstring_view senderAddress);

// Header text as it is when it is plain printable ASCII, otherwise UTF-8
// encoded words ("=?UTF-8?B?...?=") of at most 75 characters, folded onto
// continuation lines. Control characters become blanks.
std::string EncodeHeaderText(std::wstring_view text);

// The UTF-8 bytes in quoted-printable: lines of at most 76 characters, each
// source line ended by CR LF.
std::string EncodeQuotedPrintable(std::string_view utf8);

// The whole message: headers, an empty line and the encoded body. The sender
// and the recipients must be plain addresses (IsPlainMailAddress).
std::string BuildMailMessage(const MailMessage& message);

}  // namespace mv
