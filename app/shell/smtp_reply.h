#pragma once
// Server replies of the SMTP dialogue: a three-digit code and one or more
// text lines, continued lines marked by "-" after the code ("250-SIZE").

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mv {

struct SmtpReply {
  int code = 0;
  std::vector<std::string> lines;  // the text after the code and its separator
  bool operator==(const SmtpReply&) const = default;
};

// Collects received bytes and hands out complete replies.
class SmtpReplyReader {
 public:
  // Adds received bytes.
  void Add(std::string_view bytes) { pending_ += bytes; }
  // The next complete reply, once all its lines arrived. Sets Malformed when
  // a line does not start with a code, the lines of one reply disagree about
  // it, or a reply grows beyond any sensible size.
  std::optional<SmtpReply> Next();
  bool Malformed() const { return malformed_; }

 private:
  std::string pending_;
  bool malformed_ = false;
};

// Whether a reply to EHLO names the extension `keyword` (letter case
// ignored), and the words after it ("AUTH PLAIN LOGIN" gives PLAIN and LOGIN).
std::optional<std::vector<std::string>> EhloExtension(const SmtpReply& ehlo, std::string_view keyword);

}  // namespace mv
