#pragma once
// The report mail of a job's mail action made ready for the SMTP dialogue:
// envelope, login and the built message, for a resolved connection.

#include <optional>
#include <string>

#include "app/run/report_mail.h"
#include "app/shell/mail_connection.h"
#include "app/shell/mail_message.h"
#include "app/shell/smtp_dialogue.h"

namespace mv {

// What the platform contributes to a message: the moment, a token no other
// message carries, and the name this computer greets the server with.
struct MailStamp {
  MailDateParts date;
  std::string unique;
  std::string clientName;
};

// Nothing when the mail cannot be sent as it is: no recipient, or a
// recipient or sender address that is not a plain address.
std::optional<SmtpSubmission> ReportMailSubmission(const MailConnection& connection, const ReportMail& mail,
                                                   const MailStamp& stamp);

}  // namespace mv
