#pragma once
// The program's report mailer: reads the mail server settings afresh for
// every mail (on the calling GUI thread, like every registry access), then
// talks to the server on a worker thread while the GUI thread keeps
// processing window messages, and returns when the server has answered or a
// time limit ran out.

#include <functional>

#include "app/run/report_mail.h"
#include "app/shell/mail_settings.h"
#include "app/shell/smtp_socket_win.h"
#include "common/message_pump.h"

namespace mv {

class ProgramReportMailer final : public ReportMailer {
 public:
  ProgramReportMailer(std::function<MailSettings()> loadSettings, MessageProcessor& messages,
                      MailTimeouts timeouts = {})
      : loadSettings_(std::move(loadSettings)), messages_(messages), timeouts_(timeouts) {}

  bool Send(const ReportMail& mail) override;

 private:
  std::function<MailSettings()> loadSettings_;
  MessageProcessor& messages_;
  MailTimeouts timeouts_;
};

}  // namespace mv
