/*
 * Parses SMTP replies out of received bytes and reads extension lines from an EHLO reply.
 * SmtpReplyReader::Next scans pending_ line by line from its start and erases the bytes only once
 * a whole reply is complete, so a partial reply stays buffered for the next Add. Once the reader
 * is malformed, it stays malformed and hands out nothing more.
 */
#include "app/shell/smtp_reply.h"

#include <algorithm>
#include <cctype>

namespace mv {

namespace {

// A reply of more lines than any server sends for a command is not an SMTP server talking.
constexpr std::size_t kReplyBytesMax = 64 * 1024;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::size_t start = 0;
  while (start < text.size()) {
    // find gives npos when no space follows, and min turns that into the text's end, so the last
    // word is still taken.
    const std::size_t end = std::min(text.find(' ', start), text.size());
    // Empty spans between repeated spaces are skipped.
    if (end > start) words.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

}  // namespace

std::optional<SmtpReply> SmtpReplyReader::Next() {
  if (malformed_) return std::nullopt;
  SmtpReply reply;
  std::size_t start = 0;
  while (true) {
    const std::size_t newline = pending_.find('\n', start);
    if (newline == std::string::npos) {
      // Bytes without a complete line keep accumulating; past kReplyBytesMax (65536) they count as
      // malformed.
      if (pending_.size() > kReplyBytesMax) malformed_ = true;
      return std::nullopt;
    }
    std::string_view line(pending_.data() + start, newline - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.size() < 3 || !IsDigit(line[0]) || !IsDigit(line[1]) || !IsDigit(line[2]) ||
        (line.size() > 3 && line[3] != ' ' && line[3] != '-')) {
      malformed_ = true;
      return std::nullopt;
    }
    const int code = (line[0] - '0') * 100 + (line[1] - '0') * 10 + (line[2] - '0');
    if (!reply.lines.empty() && code != reply.code) {
      malformed_ = true;
      return std::nullopt;
    }
    reply.code = code;
    // Example: "250-SIZE 1000" gives the text "SIZE 1000", and a bare "250" gives an empty line.
    reply.lines.emplace_back(line.size() > 4 ? line.substr(4) : std::string_view{});
    start = newline + 1;
    if (line.size() == 3 || line[3] == ' ') {
      pending_.erase(0, start);
      return reply;
    }
  }
}

std::optional<std::vector<std::string>> EhloExtension(const SmtpReply& ehlo, std::string_view keyword) {
  const std::string wanted = Upper(keyword);
  // The first line greets; the extensions follow.
  for (std::size_t i = 1; i < ehlo.lines.size(); ++i) {
    std::vector<std::string> words = Words(Upper(ehlo.lines[i]));
    if (words.empty() || words.front() != wanted) continue;
    words.erase(words.begin());
    return words;
  }
  return std::nullopt;
}

}  // namespace mv
