/*
 * Sends one report mail. It resolves the connection from freshly loaded settings and builds the
 * submission with the local date, a random token and this computer's name. It then runs the SMTP
 * exchange on a worker thread while the calling thread waits on an event in 50 ms slices,
 * processing window messages between them. The worker sets the event whatever the outcome, and
 * Send returns true only when the exchange reports Sent.
 */
#include "app/shell/report_mailer_win.h"

#include <windows.h>
#include <bcrypt.h>

#include <atomic>
#include <thread>

#include "app/shell/mail_connection.h"
#include "app/shell/report_mail_submission.h"
#include "app/shell/smtp_connection_win.h"
#include "common/handles_win.h"

namespace mv {

namespace {

constexpr DWORD kMessageIntervalMs = 50;

std::int64_t FileTimeValue(const SYSTEMTIME& time) {
  FILETIME file{};
  SystemTimeToFileTime(&time, &file);
  return (static_cast<std::int64_t>(file.dwHighDateTime) << 32) | file.dwLowDateTime;
}

MailDateParts LocalMailDate() {
  SYSTEMTIME utc{};
  GetSystemTime(&utc);
  SYSTEMTIME local{};
  SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local);
  // One minute in 100-nanosecond FILETIME units: 60 * 10,000,000.
  constexpr std::int64_t kFileTimeUnitsPerMinute = 600000000;
  const std::int64_t difference = FileTimeValue(local) - FileTimeValue(utc);
  MailDateParts date;
  date.year = local.wYear;
  date.month = local.wMonth;
  date.day = local.wDay;
  date.dayOfWeek = local.wDayOfWeek;
  date.hour = local.wHour;
  date.minute = local.wMinute;
  date.second = local.wSecond;
  // Rounds the local-minus-UTC difference to whole minutes, half away from zero: 119.6 minutes
  // becomes 120, and -330 minutes stays -330.
  date.utcOffsetMinutes = static_cast<int>((difference + (difference < 0 ? -1 : 1) * kFileTimeUnitsPerMinute / 2) /
                                           kFileTimeUnitsPerMinute);
  return date;
}

// 16 random bytes in hexadecimal.
std::string UniqueToken() {
  unsigned char bytes[16] = {};
  BCryptGenRandom(nullptr, bytes, sizeof bytes, BCRYPT_USE_SYSTEM_PREFERRED_RNG);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string token;
  for (const unsigned char byte : bytes) {
    token += kHex[byte >> 4];
    token += kHex[byte & 0x0F];
  }
  return token;
}

std::string ClientName() {
  char name[256] = {};
  DWORD size = sizeof name;
  // Falls back to "localhost" when the fully qualified name cannot be read or is empty, so the
  // greeting always carries a name.
  if (!GetComputerNameExA(ComputerNameDnsFullyQualified, name, &size) || size == 0) return "localhost";
  return std::string(name, size);
}

}  // namespace

bool ProgramReportMailer::Send(const ReportMail& mail) {
  const MailConnectionChoice choice = ResolveMailConnection(loadSettings_(), mail.sender);
  if (!choice.connection) return false;
  const MailConnection& connection = *choice.connection;
  const std::optional<SmtpSubmission> submission =
      ReportMailSubmission(connection, mail, MailStamp{LocalMailDate(), UniqueToken(), ClientName()});
  if (!submission) return false;

  // Manual-reset event, initially unset; the worker sets it once, when it is done.
  const UniqueKernelHandle finished(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  if (!finished) return false;
  std::atomic<bool> sent = false;
  std::thread worker;
  try {
    worker = std::thread([&] {
      try {
        sent = SendOverSmtp(connection, *submission, timeouts_) == SmtpOutcome::Sent;
      } catch (...) {
        sent = false;
      }
      SetEvent(finished.Get());
    });
  } catch (...) {
    // Thread creation failed, so no worker runs and nothing waits on the event.
    return false;
  }
  while (WaitForSingleObject(finished.Get(), kMessageIntervalMs) == WAIT_TIMEOUT) messages_.ProcessMessages();
  // Joining after the event fires keeps the lambda's references to these locals valid until the
  // worker has returned.
  worker.join();
  return sent;
}

}  // namespace mv
