/*
 * Turns a report mail and a resolved connection into an SMTP submission: envelope addresses and
 * optional login as UTF-8, plus the complete message built with the stamp's date, message ID and
 * client name.
 */
#include "app/shell/report_mail_submission.h"

#include <algorithm>

#include "common/utf8_codec.h"

namespace mv {

std::optional<SmtpSubmission> ReportMailSubmission(const MailConnection& connection, const ReportMail& mail,
                                                   const MailStamp& stamp) {
  const std::vector<std::wstring> recipients = SplitRecipients(mail.recipients);
  // Every recipient and the sender must pass IsPlainMailAddress; one bad address rejects the whole
  // mail instead of sending to the rest.
  if (recipients.empty() || !IsPlainMailAddress(connection.senderAddress) ||
      !std::all_of(recipients.begin(), recipients.end(), IsPlainMailAddress)) {
    return std::nullopt;
  }
  SmtpSubmission submission;
  submission.clientName = stamp.clientName;
  submission.startTls = connection.tls == MailTls::StartTls;
  // A login is set only when a user name is given; with an empty user the submission carries no
  // login.
  if (!connection.user.empty()) submission.login = SmtpLogin{ToUtf8(connection.user), ToUtf8(connection.password)};
  submission.sender = ToUtf8(connection.senderAddress);
  for (const std::wstring& recipient : recipients) submission.recipients.push_back(ToUtf8(recipient));

  MailMessage message;
  message.senderName = connection.senderName;
  message.senderAddress = connection.senderAddress;
  message.recipients = recipients;
  message.subject = mail.subject;
  message.body = mail.body;
  // The stamp's token and the sender address make up the message ID, so each mail gets its own.
  message.date = FormatMailDate(stamp.date);
  message.messageId = MakeMessageId(stamp.unique, connection.senderAddress);
  submission.message = BuildMailMessage(message);
  return submission;
}

}  // namespace mv
