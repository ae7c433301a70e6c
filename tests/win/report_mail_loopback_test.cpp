// The program's report mailer against a real SMTP server on loopback
// (aiosmtpd, started by the tests): no TLS, STARTTLS on 587 and TLS from the
// first byte on 465, the server's certificate checked by our own code.
//
// The servers are Unix programs started through Wine, so these tests need
// Wine. The test authority is made trusted in the current user's root store
// of the test prefix only, and taken out again when the suite ends.

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/report_mailer_win.h"
#include "tests/support/file_bytes_win.h"
#include "tests/support/test_authority_win.h"
#include "tests/support/unix_command_win.h"
#include "tests/support/wine_win.h"

namespace mv::test {
namespace {

// The Unix folder of the server script and the certificate maker.
std::string ScriptFolder() { return MV_MAIL_TEST_SCRIPTS; }

// Stands in for the GUI thread's message loop: counts each time the mailer hands control back
// while it waits, and dispatches whatever messages are queued.
class CountingMessages final : public MessageProcessor {
 public:
  void ProcessMessages() override {
    ++rounds;
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
  }
  int rounds = 0;
};

// StartServer passes each mode to the server script by its position in kModes, so the two orders
// must stay the same.
enum class ServerMode { Plain, StartTls, Implicit, Silent };

struct ServerOptions {
  ServerMode mode = ServerMode::Plain;
  int port = 2525;
  std::string certificate = "localhost";  // the base name of the server's certificate and key
  std::string user;
  std::string password;
  bool loginOnly = false;  // offer AUTH LOGIN but not PLAIN
};

// Fills ServerOptions positionally, so the argument order must follow the field order of
// ServerOptions.
ServerOptions Server(ServerMode mode, int port, std::string certificate = "localhost", std::string user = "",
                     std::string password = "", bool loginOnly = false) {
  return ServerOptions{mode, port, std::move(certificate), std::move(user), std::move(password), loginOnly};
}

const wchar_t kSender[] = L"backup@example.org";
const wchar_t kRelaySender[] = L"relay@example.net";

class ReportMailLoopback : public ::testing::Test {
 protected:
  // Runs once before the suite; the certificates are made and the authority trusted only under
  // Wine, otherwise trusted_ stays false and SetUp skips each test before checking it.
  static void SetUpTestSuite() {
    if (RunningUnderWine()) trusted_ = authority_.MakeAndTrust(L"report-mail-certificates", ScriptFolder());
  }
  // Runs once after all tests of the suite, whether they ran or were skipped.
  static void TearDownTestSuite() { authority_.Untrust(); }

  // Each test gets a received folder named after the test, so one test's server output cannot
  // satisfy another test's checks; receivedUnix_ is that folder as the Unix side names it, with a
  // trailing slash.
  void SetUp() override {
    if (!RunningUnderWine()) GTEST_SKIP() << "the loopback mail servers are Unix programs started through Wine";
    ASSERT_TRUE(trusted_) << "the test authority could not be made trusted";
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    received_ = MakeTestFolder(L"report-mail-" + std::wstring(test.begin(), test.end()));
    receivedUnix_ = *UnixNameOf(received_) + "/";
  }

  void TearDown() override {
    // Stops the background server through the pid file written at launch, only when StartServer
    // ran for this test.
    if (serverStarted_) RunUnixCommand("kill $(cat " + ShellQuoted(receivedUnix_ + "server.pid") + ")");
    serverStarted_ = false;
  }

  void StartServer(const ServerOptions& options) {
    static constexpr const char* kModes[] = {"plain", "starttls", "implicit", "silent"};
    std::string command = "/usr/bin/python3 " + ShellQuoted(ScriptFolder() + "mail_capture_server.py") +
                          " --mode " + kModes[static_cast<int>(options.mode)] + " --port " +
                          std::to_string(options.port) + " --out " + ShellQuoted(receivedUnix_) + " --cert " +
                          ShellQuoted(authority_.UnixFolder() + options.certificate + ".pem") + " --key " +
                          ShellQuoted(authority_.UnixFolder() + options.certificate + ".key");
    if (!options.user.empty()) command += " --user " + options.user + " --password " + options.password;
    if (options.loginOnly) command += " --login-only";
    // The server runs in the background with its output in server.log, and echo $! stores its
    // process id for TearDown.
    RunUnixCommand(command + " > " + ShellQuoted(receivedUnix_ + "server.log") + " 2>&1 & echo $! > " +
                   ShellQuoted(receivedUnix_ + "server.pid"));
    serverStarted_ = true;
    // Polls up to 500 times at 20 ms, about ten seconds, for the ready file in the received
    // folder; if it never appears, the assertion below prints server.log.
    for (int wait = 0; wait < 500 && !PathExists(received_ + L"ready"); ++wait) Sleep(20);
    ASSERT_TRUE(PathExists(received_ + L"ready")) << ReadFileBytes(received_ + L"server.log");
  }

  // What the server wrote about the first mail it accepted; empty when none came.
  std::string FirstMail() { return ReadFileBytes(received_ + L"mail-1.txt"); }

  // Settings for a server of the user's own rather than the internal one; user and password keep
  // their defaults when passed empty.
  static MailSettings OwnServer(std::wstring host, std::wstring port, int encryption, std::wstring user = L"",
                                std::wstring password = L"") {
    MailSettings settings;
    settings.internalServer = false;
    settings.server = std::move(host);
    settings.port = std::move(port);
    settings.encryption = encryption;
    if (!user.empty()) settings.user = std::move(user);
    if (!password.empty()) settings.password = std::move(password);
    return settings;
  }

  // The lambda captures its own copy of settings, so the mailer gets the same values each time it
  // asks; messages_ receives the pumping calls whose count the silent-server test reads.
  bool Send(const MailSettings& settings, const ReportMail& mail, MailTimeouts timeouts = {5000, 10000}) {
    ProgramReportMailer mailer([settings] { return settings; }, messages_, timeouts);
    return mailer.Send(mail);
  }

  static ReportMail Mail() {
    // The subject's literals are split because the D and a after the quote character are hex
    // digits that the escape would otherwise swallow.
    return ReportMail{L"ops@example.org, boss@example.com", L"Sicherung \x201E" L"Daten\x201C: 1 Warnung",
                      L"Auftrag: Daten\r\n.versteckt kopiert\r\nFehler: M\x00FCll.txt\r\n", kSender};
  }

  // The server's summary of the headers, one lower-cased field per line; the subject must arrive
  // as UTF-8, and the date header only has to be present.
  static constexpr const char* kExpectedContent =
      "from: Mirrovantica <backup@example.org>\n"
      "to: ops@example.org, boss@example.com\n"
      "subject: Sicherung \xE2\x80\x9E" "Daten\xE2\x80\x9C: 1 Warnung\n"
      "content-type: text/plain; charset=utf-8\n"
      "date: yes\n";
  // Lines arrive ending in LF, and the dotted line arrives with a single dot.
  static constexpr const char* kExpectedBody =
      "body:\nAuftrag: Daten\n.versteckt kopiert\nFehler: M\xC3\xBCll.txt\n";

  // Checks fragments instead of the whole text because the message id differs from mail to mail;
  // login is empty when no authentication is expected.
  static void ExpectTheMail(const std::string& received, const std::string& login) {
    EXPECT_NE(received.find("envelope-from: backup@example.org\n"), std::string::npos) << received;
    EXPECT_NE(received.find("envelope-to: ops@example.org, boss@example.com\n"), std::string::npos) << received;
    EXPECT_NE(received.find("login: " + login + "\n"), std::string::npos) << received;
    EXPECT_NE(received.find(kExpectedContent), std::string::npos) << received;
    EXPECT_NE(received.find("message-id: <"), std::string::npos) << received;
    // The message id must end in the sender's domain.
    EXPECT_NE(received.find("@example.org>\n"), std::string::npos) << received;
    EXPECT_NE(received.find(kExpectedBody), std::string::npos) << received;
  }

  CountingMessages messages_;
  std::wstring received_;
  std::string receivedUnix_;
  bool serverStarted_ = false;

  // Shared by every test of the suite and set up once in SetUpTestSuite.
  static inline TestAuthority authority_;
  static inline bool trusted_ = false;
};

TEST_F(ReportMailLoopback, PlainServerReceivesHeadersAndBody) {
  StartServer(Server(ServerMode::Plain, 2525));
  ASSERT_TRUE(Send(OwnServer(L"localhost", L"2525", 0), Mail()));
  // An empty login means the plain server took the mail without authentication.
  ExpectTheMail(FirstMail(), "");
}

TEST_F(ReportMailLoopback, StartTlsOn587LogsInWithinTls) {
  // loginOnly leaves AUTH LOGIN as the only mechanism offered, so this passes only if the mailer
  // can log in that way.
  StartServer(Server(ServerMode::StartTls, 587, "localhost", "mailer", "s3cret", true));
  ASSERT_TRUE(Send(OwnServer(L"localhost", L"587", 3, L"mailer", L"s3cret"), Mail()));
  ExpectTheMail(FirstMail(), "mailer");
}

TEST_F(ReportMailLoopback, ImplicitTlsOn465) {
  StartServer(Server(ServerMode::Implicit, 465, "localhost", "mailer", "s3cret"));
  ASSERT_TRUE(Send(OwnServer(L"localhost", L"465", 1, L"mailer", L"s3cret"), Mail()));
  ExpectTheMail(FirstMail(), "mailer");
}

// These settings name no server or port; the relay account alone must lead the mailer to port 465
// on localhost with TLS, and its sender replaces the one given in the mail.
TEST_F(ReportMailLoopback, RelayAccountUsesImplicitTlsOn465AndItsSender) {
  StartServer(Server(ServerMode::Implicit, 465, "localhost", "relay-user", "relay-pass"));
  MailSettings settings;
  settings.relay = RelayAccount{L"localhost", L"relay-user", L"relay-pass", kRelaySender};
  ASSERT_TRUE(Send(settings, Mail()));
  const std::string received = FirstMail();
  EXPECT_NE(received.find("envelope-from: relay@example.net\nenvelope-to: ops@example.org, boss@example.com\n"
                          "login: relay-user\nfrom: Mirrovantica <relay@example.net>\n"),
            std::string::npos)
      << received;
}

TEST_F(ReportMailLoopback, WrongPasswordIsAFailure) {
  StartServer(Server(ServerMode::Implicit, 465, "localhost", "mailer", "s3cret"));
  EXPECT_FALSE(Send(OwnServer(L"localhost", L"465", 1, L"mailer", L"wrong"), Mail()));
  // No mail file shows the server accepted no message after the refused login.
  EXPECT_EQ(FirstMail(), "");
}

TEST_F(ReportMailLoopback, CertificatesThatDoNotProveTheServerAreRefused) {
  struct Case {
    const char* name;
    ServerOptions server;
    const wchar_t* host;
    const wchar_t* port;
  };
  // Connecting by address instead of name breaks the name match in the first two cases; the other
  // two use the certificate that the case names mark as coming from an untrusted authority.
  const Case cases[] = {
      // The certificate names "localhost" only.
      {"wrong host name, implicit TLS", Server(ServerMode::Implicit, 465, "localhost"), L"127.0.0.1", L"465"},
      {"wrong host name, STARTTLS", Server(ServerMode::StartTls, 587, "localhost"), L"127.0.0.1", L"587"},
      {"untrusted authority, implicit TLS", Server(ServerMode::Implicit, 465, "stranger-localhost"), L"localhost", L"465"},
      {"untrusted authority, STARTTLS", Server(ServerMode::StartTls, 587, "stranger-localhost"), L"localhost", L"587"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartServer(c.server);
    EXPECT_FALSE(Send(OwnServer(c.host, c.port, 1), Mail()));
    EXPECT_EQ(FirstMail(), "");
    // Calling TearDown and SetUp by hand stops this case's server before the next case starts one
    // on the same port, and sets up the received folder again.
    TearDown();
    SetUp();
  }
}

TEST_F(ReportMailLoopback, TlsAskedForButNotOfferedIsRefused) {
  StartServer(Server(ServerMode::Plain, 2525));
  // Asking for TLS from a server that offers none must fail and deliver nothing.
  EXPECT_FALSE(Send(OwnServer(L"localhost", L"2525", 1), Mail()));
  EXPECT_EQ(FirstMail(), "");
}

TEST_F(ReportMailLoopback, SilentServerEndsInTimeWhileMessagesAreProcessed) {
  StartServer(Server(ServerMode::Silent, 2525));
  const auto start = std::chrono::steady_clock::now();
  // Short timeouts of 2000 and 1500 ms; the 8-second bound leaves room for both plus start-up, and
  // more than 10 rounds show that the mailer kept handing back control while the server stayed
  // silent.
  EXPECT_FALSE(Send(OwnServer(L"localhost", L"2525", 0), Mail(), MailTimeouts{2000, 1500}));
  const auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_LT(elapsed, std::chrono::seconds(8));
  EXPECT_GT(messages_.rounds, 10) << "the GUI thread did not keep processing messages while waiting";
}

TEST_F(ReportMailLoopback, NobodyListeningIsAFailure) {
  // No server is started, so nothing listens on port 2526 and the connection itself fails;
  // TearDown has nothing to stop.
  EXPECT_FALSE(Send(OwnServer(L"localhost", L"2526", 0), Mail(), MailTimeouts{2000, 2000}));
}

}  // namespace
}  // namespace mv::test
