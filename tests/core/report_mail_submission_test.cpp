/*
 * Tests ReportMailSubmission, which turns connection settings, a report mail and a MailStamp into
 * an SmtpSubmission, or nullopt when the mail cannot be sent. The submission holds the STARTTLS
 * choice, an optional login, the client name, the envelope sender and recipients, and the full
 * message text. Wide strings from the settings and mail come out as UTF-8 bytes, as the password
 * check shows.
 */
#include <gtest/gtest.h>

#include "app/shell/report_mail_submission.h"

namespace mv::test {
namespace {

// Only the TLS mode and the user vary between calls; host, port, password and sender are fixed.
MailConnection Connection(MailTls tls, std::wstring user) {
  MailConnection c;
  c.host = L"smtp.example.org";
  c.port = 587;
  c.tls = tls;
  c.user = std::move(user);
  c.password = L"p\x00E4ss";
  c.senderAddress = L"reports@example.org";
  return c;
}

// The stamp's last field, 60, appears as the +0100 offset in the Date header. Its text parts
// supply the Message-ID's local part and the client name.
const MailStamp kStamp{{2026, 12, 14, 1, 17, 52, 7, 60}, "f00d", "pc.example.org"};

TEST(ReportMailSubmission, EnvelopeLoginAndMessageFromTheMail) {
  // The recipient text is trimmed and split at commas into the envelope list and the To header.
  // The fourth mail field does not reach the envelope. A subject with non-ASCII letters is written
  // as a UTF-8 base64 encoded word.
  const ReportMail mail{L" a@x.de, b@y.org ", L"Bericht f\x00FCr heute", L"Zeile 1\r\nZeile 2\r\n", L"ignored@x.de"};
  const std::optional<SmtpSubmission> s = ReportMailSubmission(Connection(MailTls::StartTls, L"me"), mail, kStamp);
  ASSERT_TRUE(s);
  EXPECT_TRUE(s->startTls);
  ASSERT_TRUE(s->login);
  EXPECT_EQ(s->login->user, "me");
  EXPECT_EQ(s->login->password, "p\xC3\xA4ss");
  EXPECT_EQ(s->clientName, "pc.example.org");
  EXPECT_EQ(s->sender, "reports@example.org");
  EXPECT_EQ(s->recipients, (std::vector<std::string>{"a@x.de", "b@y.org"}));
  EXPECT_EQ(s->message.rfind("From: \"Mirrovantica\" <reports@example.org>\r\nTo: a@x.de, b@y.org\r\nSubject: =?UTF-8?B?", 0),
            0u);
  EXPECT_NE(s->message.find("\r\nDate: Mon, 14 Dec 2026 17:52:07 +0100\r\n"), std::string::npos);
  EXPECT_NE(s->message.find("\r\nMessage-ID: <f00d@example.org>\r\n"), std::string::npos);
  EXPECT_NE(s->message.find("\r\n\r\nZeile 1\r\nZeile 2\r\n"), std::string::npos);

  // An empty user yields no login.
  const std::optional<SmtpSubmission> anonymous =
      ReportMailSubmission(Connection(MailTls::Implicit, L""), mail, kStamp);
  ASSERT_TRUE(anonymous);
  EXPECT_FALSE(anonymous->login);
  // Implicit TLS is the connection's from the start, not a STARTTLS step.
  EXPECT_FALSE(anonymous->startTls);
}

// A list that holds no address after trimming is refused, as is any recipient containing a blank
// or a line break. A sender that is not a single address is also refused.
TEST(ReportMailSubmission, RefusesWhatCannotBeSent) {
  const std::pair<const char*, ReportMail> recipients[] = {
      {"no recipient", ReportMail{L" , ", L"s", L"b", L""}},
      {"a recipient with a blank", ReportMail{L"a@x.de, b c@y.org", L"s", L"b", L""}},
      {"a recipient with a line break", ReportMail{L"a@x.de\r\nDATA", L"s", L"b", L""}},
  };
  for (const auto& [name, mail] : recipients) {
    EXPECT_FALSE(ReportMailSubmission(Connection(MailTls::None, L""), mail, kStamp)) << name;
  }
  MailConnection badSender = Connection(MailTls::None, L"");
  badSender.senderAddress = L"reports at example.org";
  EXPECT_FALSE(ReportMailSubmission(badSender, ReportMail{L"a@x.de", L"s", L"b", L""}, kStamp));
}

}  // namespace
}  // namespace mv::test
