/*
 * Checks the SMTP client against a scripted in-memory server. Each case supplies a greeting and a
 * list of replies. It then compares the outcome SubmitMail reports, the commands the server
 * recorded and how often STARTTLS was started. ScriptedServer plays the MailTransport: Write
 * collects the client's bytes into commands and queues the next reply, Read hands queued bytes
 * back, and StartTls drops what is queued. Every case runs twice, once with whole reads and once
 * with one byte per read, so the client must build replies from pieces. Further tests cover
 * dot-stuffing of the message, multi-line and malformed replies, and parsing of EHLO extensions.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/fs/base64.h"
#include "app/shell/smtp_dialogue.h"
#include "app/shell/smtp_reply.h"

namespace mv::test {
namespace {

// A mail server that answers each command the client completes with the
// next reply of its script, and records the commands (a DATA block counts as
// one, up to its end mark). Without a reply left it goes silent. Trickling
// hands out one byte per read, so replies arrive in pieces.
class ScriptedServer final : public MailTransport {
 public:
  // The greeting is queued at once, so the client's first Read returns it before any command is
  // written. handshakeWorks defaults to true, so only cases that pass false see StartTls fail.
  ScriptedServer(std::string greeting, std::vector<std::string> replies, bool trickle, bool handshakeWorks = true)
      : outbox_(std::move(greeting)), replies_(std::move(replies)), trickle_(trickle), handshakeWorks_(handshakeWorks) {}

  // Splits the incoming bytes into commands. Outside a DATA block a command ends at CRLF; inside
  // one the unit runs to the CRLF.CRLF end mark. Bytes without a complete end stay in inbox_ for
  // the next Write. Each finished unit takes one scripted reply, if any is left.
  bool Write(std::string_view bytes) override {
    inbox_ += bytes;
    while (true) {
      const std::string mark = inData_ ? "\r\n.\r\n" : "\r\n";
      const std::size_t end = inbox_.find(mark);
      if (end == std::string::npos) return true;
      // Inside a block the unit keeps "\r\n." so it ends with the dot, as kDataBlock does; the
      // erase adds 2 to drop the final CRLF. Example: in "end\r\n.\r\n" the mark is found at the
      // CRLF before the dot, and end + 3 keeps "end\r\n.". Because the message is dot-stuffed, a
      // line of a lone dot arrives as ".." and cannot match the mark early.
      const std::size_t unitEnd = inData_ ? end + 3 : end;
      commands.push_back(inbox_.substr(0, unitEnd));
      inbox_.erase(0, unitEnd + 2);
      const bool wasDataCommand = !inData_ && commands.back() == "DATA";
      inData_ = false;
      if (next_ < replies_.size()) {
        const std::string& reply = replies_[next_++];
        outbox_ += reply;
        // Block mode starts only when DATA got a reply starting with 354; rfind at position 0
        // tests that prefix. A refused DATA or a missing reply leaves the next bytes to be read as
        // ordinary commands.
        inData_ = wasDataCommand && reply.rfind("354", 0) == 0;
      }
    }
  }
  // An empty queue returns nullopt, which the client takes as the connection ending. This produces
  // the no-greeting case, the silent server and the unanswered QUIT.
  std::optional<std::string> Read() override {
    if (outbox_.empty()) return std::nullopt;
    const std::size_t size = trickle_ ? 1 : outbox_.size();
    std::string bytes = outbox_.substr(0, size);
    outbox_.erase(0, size);
    return bytes;
  }
  // Counts each handshake attempt and answers with the handshakeWorks flag. The cases expect
  // tlsStarts 0 when STARTTLS itself is refused, so only a 220 to STARTTLS leads here.
  bool StartTls() override {
    ++tlsStarts;
    // Whatever came in the clear after the server's consent is not part of the secure session.
    outbox_.clear();
    return handshakeWorks_;
  }

  std::vector<std::string> commands;
  int tlsStarts = 0;

 private:
  std::string outbox_;
  std::string inbox_;
  std::vector<std::string> replies_;
  std::size_t next_ = 0;
  bool inData_ = false;
  bool trickle_;
  bool handshakeWorks_;
};

// kDataBlock is kMessage as the server records it. The line starting with a dot gets a second dot,
// and the end mark's dot follows the last CRLF; Write drops the mark's final CRLF.
const std::string kMessage = "Subject: s\r\n\r\n.line with a dot\r\nend\r\n";
const std::string kDataBlock = "Subject: s\r\n\r\n..line with a dot\r\nend\r\n.";
// The PLAIN credentials are NUL, user, NUL, password. The length 10 (1 + 2 + 1 + 6) is passed
// because a literal with embedded NULs would otherwise end at the first one.
const std::string kPlainLogin = "AUTH PLAIN " + EncodeBase64(std::string("\0me\0secret", 10));

// Two recipients, so a refusal can be placed on the second RCPT. login is set only when asked for
// and otherwise keeps its default.
SmtpSubmission Submission(bool startTls, bool login) {
  SmtpSubmission s;
  s.clientName = "pc.example.org";
  s.startTls = startTls;
  if (login) s.login = SmtpLogin{"me", "secret"};
  s.sender = "from@example.org";
  s.recipients = {"a@x.de", "b@y.org"};
  s.message = kMessage;
  return s;
}

// tlsStarts and handshakeWorks default to 0 and true, so only the TLS cases list them.
struct DialogueCase {
  const char* name;
  SmtpSubmission submission;
  std::string greeting;
  std::vector<std::string> replies;
  std::vector<std::string> expectedCommands;
  SmtpOutcome outcome;
  int tlsStarts = 0;
  bool handshakeWorks = true;
};

TEST(SmtpDialogue, ConversationsAndWhereTheyEnd) {
  const std::string hi = "220 mx.example.org ESMTP\r\n";
  const std::string ehloPlain = "250-mx.example.org\r\n250-8BITMIME\r\n250 SIZE 1000000\r\n";
  const std::string ehloTls = "250-mx.example.org\r\n250-STARTTLS\r\n250 SIZE 1000000\r\n";
  const std::string ehloAuth = "250-mx.example.org\r\n250-AUTH LOGIN PLAIN\r\n250 8BITMIME\r\n";
  const std::string ehloLoginOnly = "250-mx.example.org\r\n250 auth login\r\n";
  const std::string ok = "250 ok\r\n";
  const std::string go = "354 go ahead\r\n";
  const std::string bye = "221 bye\r\n";
  using C = std::vector<std::string>;
  // Every successful dialogue ends with this tail: MAIL, one RCPT per recipient in order, DATA,
  // the block and QUIT.
  const C transfer = {"MAIL FROM:<from@example.org>", "RCPT TO:<a@x.de>", "RCPT TO:<b@y.org>", "DATA", kDataBlock,
                      "QUIT"};
  auto then = [](C head, const C& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
  };
  // One reply per transfer command. The 251 to the first RCPT shows that a 251 counts as an
  // accepted recipient.
  const C transferReplies = {ok, "251 will forward\r\n", ok, go, "250 queued\r\n", bye};

  // No failure case expects a QUIT; the recorded commands stop at the refused one. "auth login" in
  // lower case still selects AUTH LOGIN. With whole reads, the injected 250 line reaches the
  // client together with the 220, so the clear in StartTls cannot remove it. The expected Sent
  // shows the client discards it itself; otherwise it would be taken as the second EHLO reply,
  // which lacks AUTH, and the outcome would differ.
  const DialogueCase cases[] = {
      {"plain, no login", Submission(false, false), hi, then({ehloPlain}, transferReplies),
       then({"EHLO pc.example.org"}, transfer), SmtpOutcome::Sent},
      {"STARTTLS, then AUTH PLAIN in the secure session", Submission(true, true), hi,
       then({ehloTls, "220 ready\r\n", ehloAuth, "235 welcome\r\n"}, transferReplies),
       then({"EHLO pc.example.org", "STARTTLS", "EHLO pc.example.org", kPlainLogin}, transfer), SmtpOutcome::Sent,
       1},
      {"AUTH LOGIN when PLAIN is not offered", Submission(false, true), hi,
       then({ehloLoginOnly, "334 VXNlcm5hbWU6\r\n", "334 UGFzc3dvcmQ6\r\n", "235 ok\r\n"}, transferReplies),
       then({"EHLO pc.example.org", "AUTH LOGIN", EncodeBase64("me"), EncodeBase64("secret")}, transfer),
       SmtpOutcome::Sent},
      {"replies sent before the handshake are dropped", Submission(true, true), hi,
       then({ehloTls, "220 ready\r\n250 injected\r\n", ehloAuth, "235 welcome\r\n"}, transferReplies),
       then({"EHLO pc.example.org", "STARTTLS", "EHLO pc.example.org", kPlainLogin}, transfer), SmtpOutcome::Sent,
       1},
      {"HELO when EHLO is unknown", Submission(false, false), hi,
       then({"502 unknown\r\n", "250 hello\r\n"}, transferReplies),
       then({"EHLO pc.example.org", "HELO pc.example.org"}, transfer), SmtpOutcome::Sent},
      {"an unanswered QUIT still counts as sent", Submission(false, false), hi,
       {ehloPlain, ok, ok, ok, go, "250 queued\r\n"}, then({"EHLO pc.example.org"}, transfer), SmtpOutcome::Sent},
      {"TLS asked for but not offered", Submission(true, false), hi, {ehloPlain}, {"EHLO pc.example.org"},
       SmtpOutcome::TlsNotOffered},
      {"STARTTLS refused", Submission(true, false), hi, {ehloTls, "454 not now\r\n"},
       {"EHLO pc.example.org", "STARTTLS"}, SmtpOutcome::TlsFailed},
      {"handshake or certificate check fails", Submission(true, false), hi, {ehloTls, "220 ready\r\n"},
       {"EHLO pc.example.org", "STARTTLS"}, SmtpOutcome::TlsFailed, 1, false},
      {"login given, no AUTH offered", Submission(false, true), hi, {ehloPlain}, {"EHLO pc.example.org"},
       SmtpOutcome::AuthNotOffered},
      {"login refused", Submission(false, true), hi, {ehloAuth, "535 no\r\n"}, {"EHLO pc.example.org", kPlainLogin},
       SmtpOutcome::AuthRefused},
      {"greeting refuses service", Submission(false, false), "554 go away\r\n", {}, {}, SmtpOutcome::NotWelcome},
      {"EHLO and HELO refused", Submission(false, false), hi, {"502 no\r\n", "501 no\r\n"},
       {"EHLO pc.example.org", "HELO pc.example.org"}, SmtpOutcome::HelloRefused},
      {"sender refused", Submission(false, false), hi, {ehloPlain, "553 not you\r\n"},
       {"EHLO pc.example.org", "MAIL FROM:<from@example.org>"}, SmtpOutcome::SenderRefused},
      {"second recipient refused: no DATA", Submission(false, false), hi, {ehloPlain, ok, ok, "550 unknown\r\n"},
       {"EHLO pc.example.org", "MAIL FROM:<from@example.org>", "RCPT TO:<a@x.de>", "RCPT TO:<b@y.org>"},
       SmtpOutcome::RecipientRefused},
      {"DATA refused", Submission(false, false), hi, {ehloPlain, ok, ok, ok, "554 no\r\n"},
       {"EHLO pc.example.org", "MAIL FROM:<from@example.org>", "RCPT TO:<a@x.de>", "RCPT TO:<b@y.org>", "DATA"},
       SmtpOutcome::DataRefused},
      {"message refused", Submission(false, false), hi, {ehloPlain, ok, ok, ok, go, "552 too big\r\n"},
       {"EHLO pc.example.org", "MAIL FROM:<from@example.org>", "RCPT TO:<a@x.de>", "RCPT TO:<b@y.org>", "DATA",
        kDataBlock},
       SmtpOutcome::MessageRefused},
      {"server falls silent", Submission(false, false), hi, {ehloPlain, ok},
       {"EHLO pc.example.org", "MAIL FROM:<from@example.org>", "RCPT TO:<a@x.de>"}, SmtpOutcome::ConnectionLost},
      {"no greeting at all", Submission(false, false), "", {}, {}, SmtpOutcome::ConnectionLost},
      {"not an SMTP reply", Submission(false, false), "HTTP/1.1 400 Bad Request\r\n", {}, {}, SmtpOutcome::BadReply},
  };
  // Every case runs with whole reads and with one byte per read, and the trace says which.
  for (const bool trickle : {false, true}) {
    for (const DialogueCase& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (trickle ? " (one byte per read)" : ""));
      // A fresh server per run, since it keeps the reply position and the recorded commands.
      ScriptedServer server(c.greeting, c.replies, trickle, c.handshakeWorks);
      EXPECT_EQ(SubmitMail(server, c.submission), c.outcome);
      EXPECT_EQ(server.commands, c.expectedCommands);
      EXPECT_EQ(server.tlsStarts, c.tlsStarts);
    }
  }
}

// A line starting with a dot gets one more, while a dot inside a line is left alone. A missing
// final line end is added before the end mark, and an empty message becomes just the mark.
TEST(SmtpDialogue, DotStuffingAndTheEndMark) {
  const std::pair<std::string, std::string> cases[] = {
      {"a\r\nb\r\n", "a\r\nb\r\n.\r\n"},
      {".a\r\n", "..a\r\n.\r\n"},
      {"a\r\n.\r\nb\r\n", "a\r\n..\r\nb\r\n.\r\n"},
      {"a\r\n..b\r\n", "a\r\n...b\r\n.\r\n"},
      {"a.b\r\n", "a.b\r\n.\r\n"},
      {"no line end", "no line end\r\n.\r\n"},
      {"", ".\r\n"},
  };
  for (const auto& [message, data] : cases) EXPECT_EQ(DotStuffed(message), data) << message;
}

// The reader is fed in pieces: a reply cut inside a line yields nothing until the rest arrives. A
// multi-line reply joins its lines' texts in order. A bare LF also ends a line, and a code with no
// text gives one empty text.
TEST(SmtpReply, MultiLineRepliesAndMalformedOnes) {
  SmtpReplyReader reader;
  reader.Add("250-first\r\n250-sec");
  EXPECT_FALSE(reader.Next());
  reader.Add("ond\r\n250 last\r\n220 next\n354\r\n");
  EXPECT_EQ(reader.Next(), (SmtpReply{250, {"first", "second", "last"}}));
  EXPECT_EQ(reader.Next(), (SmtpReply{220, {"next"}}));
  EXPECT_EQ(reader.Next(), (SmtpReply{354, {""}}));
  EXPECT_FALSE(reader.Next());
  EXPECT_FALSE(reader.Malformed());

  // Each string breaks a rule in turn: the code changes between lines, the code has two digits,
  // the code is not digits, or a letter follows the code directly. Malformed is set once Next
  // fails on them.
  for (const char* bad : {"250-a\r\n251 b\r\n", "25 short\r\n", "abc text\r\n", "250x\r\n"}) {
    SmtpReplyReader r;
    r.Add(bad);
    EXPECT_FALSE(r.Next()) << bad;
    EXPECT_TRUE(r.Malformed()) << bad;
  }
  // 70 KiB with no line end is reported as malformed rather than kept waiting for more bytes.
  SmtpReplyReader endless;
  endless.Add(std::string(70 * 1024, 'x'));
  EXPECT_FALSE(endless.Next());
  EXPECT_TRUE(endless.Malformed());
}

// EhloExtension looks up the keyword without letter case, only in the lines after the first. It
// returns the parameters in upper case. A keyword with no parameters gives an empty list; an
// absent keyword gives nullopt.
TEST(SmtpReply, ExtensionsOfTheEhloReply) {
  const SmtpReply ehlo{250, {"mx.example.org greets you", "STARTTLS", "auth Login PLAIN", "SIZE 100"}};
  EXPECT_EQ(EhloExtension(ehlo, "STARTTLS"), std::vector<std::string>{});
  EXPECT_EQ(EhloExtension(ehlo, "AUTH"), (std::vector<std::string>{"LOGIN", "PLAIN"}));
  EXPECT_EQ(EhloExtension(ehlo, "8BITMIME"), std::nullopt);
  // The greeting line is no extension.
  EXPECT_EQ(EhloExtension(SmtpReply{250, {"STARTTLS"}}, "STARTTLS"), std::nullopt);
}

}  // namespace
}  // namespace mv::test
