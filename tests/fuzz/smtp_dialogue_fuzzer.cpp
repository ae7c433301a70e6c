// What a mail server sends back: the SMTP dialogue reads replies of any
// shape and length from the network, split into pieces as they arrive.

#include <string>

#include "app/shell/smtp_dialogue.h"
#include "app/shell/smtp_reply.h"
#include "tests/fuzz/fuzz_check.h"

using mv::fuzz::Check;

namespace {

// Hands out the input as the server's bytes, in pieces whose sizes the input's
// first byte chooses, and records what the client sent.
class FuzzedServer final : public mv::MailTransport {
 public:
  FuzzedServer(std::string_view bytes, std::size_t piece) : bytes_(bytes), piece_(piece) {}
  bool Write(std::string_view bytes) override {
    written += bytes;
    return true;
  }
  std::optional<std::string> Read() override {
    if (bytes_.empty()) return std::nullopt;
    const std::size_t size = std::min(piece_, bytes_.size());
    std::string piece(bytes_.substr(0, size));
    bytes_.remove_prefix(size);
    return piece;
  }
  bool StartTls() override { return true; }
  std::string written;

 private:
  std::string_view bytes_;
  std::size_t piece_;
};

void CheckReplies(std::string_view bytes) {
  mv::SmtpReplyReader reader;
  reader.Add(bytes);
  while (const std::optional<mv::SmtpReply> reply = reader.Next()) {
    Check(reply->code >= 0 && reply->code <= 999, "a reply code has three digits");
    Check(!reply->lines.empty(), "a reply has at least one line");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view bytes = mv::fuzz::BytesOf(data + 1, size - 1);
  CheckReplies(bytes);

  mv::SmtpSubmission submission;
  submission.clientName = "client.example.org";
  submission.startTls = (data[0] & 0x80) != 0;
  if (data[0] & 0x40) submission.login = mv::SmtpLogin{"user", "secret"};
  submission.sender = "from@example.org";
  submission.recipients = {"a@example.org", "b@example.org"};
  submission.message = "Subject: s\r\n\r\n.body\r\n";
  FuzzedServer server(bytes, (data[0] & 0x3F) + 1);
  const mv::SmtpOutcome outcome = mv::SubmitMail(server, submission);
  if (outcome == mv::SmtpOutcome::Sent) {
    Check(server.written.find("\r\n..body\r\n.\r\n") != std::string::npos, "a sent mail went out whole and stuffed");
    Check(server.written.find("RCPT TO:<b@example.org>\r\n") != std::string::npos, "a sent mail reached every recipient");
  }
  if (submission.login && server.written.find("AUTH ") != std::string::npos) {
    Check(!submission.startTls || server.written.find("STARTTLS\r\n") < server.written.find("AUTH "),
          "with TLS asked for, the login comes only after STARTTLS");
  }
  return 0;
}
