/*
 * Submits one mail by talking SMTP over a MailTransport. Conversation pairs the transport with a
 * reply reader and records the failure outcome. Hello, LogIn and Transfer send their commands
 * through it and report only success or failure, and Converse then returns the recorded outcome.
 * DotStuffed prepares the body for DATA.
 */
#include "app/shell/smtp_dialogue.h"

#include <algorithm>

#include "app/fs/base64.h"
#include "app/shell/smtp_reply.h"

namespace mv {

namespace {

class Conversation {
 public:
  explicit Conversation(MailTransport& transport) : transport_(transport) {}

  // The next reply; nothing with failure_ set when none came.
  std::optional<SmtpReply> Reply() {
    // A reply may arrive split over several reads, or several replies in one read; more bytes are
    // read only while no complete reply is buffered.
    while (true) {
      if (std::optional<SmtpReply> reply = reader_.Next()) return reply;
      // Next returns nothing both for missing bytes and for bad ones; Malformed tells the two
      // apart.
      if (reader_.Malformed()) return Fail(SmtpOutcome::BadReply);
      std::optional<std::string> bytes = transport_.Read();
      if (!bytes) return Fail(SmtpOutcome::ConnectionLost);
      reader_.Add(*bytes);
    }
  }

  // Sends a command line and reads its reply.
  std::optional<SmtpReply> Command(const std::string& line) {
    if (!transport_.Write(line + "\r\n")) return Fail(SmtpOutcome::ConnectionLost);
    return Reply();
  }

  // Sends a command and checks its reply code's first digit; `refused` becomes the failure otherwise.
  bool Expect(const std::string& line, char firstDigit, SmtpOutcome refused) {
    const std::optional<SmtpReply> reply = Command(line);
    if (!reply) return false;
    // Example: 354 / 100 = 3, which matches '3' - '0', so the go-ahead for DATA passes.
    if (reply->code / 100 != firstDigit - '0') {
      failure_ = refused;
      return false;
    }
    return true;
  }

  bool StartTls() {
    if (!transport_.StartTls()) {
      failure_ = SmtpOutcome::TlsFailed;
      return false;
    }
    // Nothing the server said before the handshake may be taken over into the secure session.
    reader_ = SmtpReplyReader();
    return true;
  }

  std::optional<SmtpReply> Fail(SmtpOutcome outcome) {
    failure_ = outcome;
    return std::nullopt;
  }
  SmtpOutcome Failure() const { return failure_; }

 private:
  MailTransport& transport_;
  SmtpReplyReader reader_;
  SmtpOutcome failure_ = SmtpOutcome::ConnectionLost;
};

// EHLO, or HELO when the server does not know EHLO (then it offers no extensions).
std::optional<SmtpReply> Hello(Conversation& talk, const std::string& clientName) {
  std::optional<SmtpReply> reply = talk.Command("EHLO " + clientName);
  if (!reply) return std::nullopt;
  if (reply->code == 250) return reply;
  reply = talk.Command("HELO " + clientName);
  if (!reply) return std::nullopt;
  // The HELO reply's text is dropped, so EhloExtension finds no STARTTLS or AUTH in it.
  if (reply->code == 250) return SmtpReply{250, {}};
  return talk.Fail(SmtpOutcome::HelloRefused);
}

bool Offers(const std::vector<std::string>& mechanisms, std::string_view name) {
  return std::find(mechanisms.begin(), mechanisms.end(), name) != mechanisms.end();
}

bool LogIn(Conversation& talk, const SmtpReply& ehlo, const SmtpLogin& login) {
  const std::vector<std::string> mechanisms = EhloExtension(ehlo, "AUTH").value_or(std::vector<std::string>{});
  if (Offers(mechanisms, "PLAIN")) {
    // PLAIN credentials are an empty authorisation identity, NUL, user, NUL, password: user "a"
    // and password "b" give \0a\0b before base64.
    const std::string credentials = std::string(1, '\0') + login.user + std::string(1, '\0') + login.password;
    return talk.Expect("AUTH PLAIN " + EncodeBase64(credentials), '2', SmtpOutcome::AuthRefused);
  }
  if (Offers(mechanisms, "LOGIN")) {
    // LOGIN expects a 3xx reply after the command and after the user, then a 2xx reply after the
    // password.
    return talk.Expect("AUTH LOGIN", '3', SmtpOutcome::AuthRefused) &&
           talk.Expect(EncodeBase64(login.user), '3', SmtpOutcome::AuthRefused) &&
           talk.Expect(EncodeBase64(login.password), '2', SmtpOutcome::AuthRefused);
  }
  talk.Fail(SmtpOutcome::AuthNotOffered);
  return false;
}

bool Transfer(Conversation& talk, const SmtpSubmission& submission) {
  if (!talk.Expect("MAIL FROM:<" + submission.sender + ">", '2', SmtpOutcome::SenderRefused)) return false;
  for (const std::string& recipient : submission.recipients) {
    // The first refused recipient ends the dialogue; the recipients after it are not tried.
    if (!talk.Expect("RCPT TO:<" + recipient + ">", '2', SmtpOutcome::RecipientRefused)) return false;
  }
  if (!talk.Expect("DATA", '3', SmtpOutcome::DataRefused)) return false;
  // DotStuffed ends with ".\r\n"; Command adds the CR LF of the end mark's own line.
  std::string data = DotStuffed(submission.message);
  // Example: "Hi\r\n" stuffs to "Hi\r\n.\r\n", cutting two bytes leaves "Hi\r\n.", and Command
  // restores the last CR LF.
  data.resize(data.size() - 2);
  return talk.Expect(data, '2', SmtpOutcome::MessageRefused);
}

SmtpOutcome Converse(Conversation& talk, const SmtpSubmission& submission) {
  const std::optional<SmtpReply> greeting = talk.Reply();
  if (!greeting) return talk.Failure();
  if (greeting->code != 220) return SmtpOutcome::NotWelcome;
  std::optional<SmtpReply> ehlo = Hello(talk, submission.clientName);
  if (!ehlo) return talk.Failure();
  if (submission.startTls) {
    // A server without STARTTLS ends the dialogue instead of the mail going out unencrypted.
    if (!EhloExtension(*ehlo, "STARTTLS")) return SmtpOutcome::TlsNotOffered;
    if (!talk.Expect("STARTTLS", '2', SmtpOutcome::TlsFailed) || !talk.StartTls()) return talk.Failure();
    // EHLO is repeated after the handshake, and LogIn reads AUTH from this second reply.
    ehlo = Hello(talk, submission.clientName);
    if (!ehlo) return talk.Failure();
  }
  if (submission.login && !LogIn(talk, *ehlo, *submission.login)) return talk.Failure();
  if (!Transfer(talk, submission)) return talk.Failure();
  // The mail is taken; how the server answers QUIT no longer matters.
  talk.Command("QUIT");
  return SmtpOutcome::Sent;
}

}  // namespace

std::string DotStuffed(const std::string& message) {
  std::string stuffed;
  stuffed.reserve(message.size() + message.size() / 64 + 8);
  bool lineStart = true;
  for (const char c : message) {
    // Only '\n' starts a line: "a\r\n.b" becomes "a\r\n..b".
    if (lineStart && c == '.') stuffed += '.';
    stuffed += c;
    lineStart = c == '\n';
  }
  // A last line without a break gets CR LF so that the end mark stands on its own line; an empty
  // message gives just ".\r\n".
  if (!stuffed.empty() && !lineStart) stuffed += "\r\n";
  return stuffed + ".\r\n";
}

SmtpOutcome SubmitMail(MailTransport& transport, const SmtpSubmission& submission) {
  Conversation talk(transport);
  return Converse(talk, submission);
}

}  // namespace mv
