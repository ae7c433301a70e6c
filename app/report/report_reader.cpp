/*
 * Parses a stored report file back into a ReadReport for the viewer. ReadReportBytes decodes the
 * bytes by their byte-order mark. ReadReportText then splits the text into lines and walks them
 * with a cursor: first the header, whose length depends on the version tag, then the entries up to
 * "---", then the warning lines. Quoted paths in the warnings are collected as failed files. The
 * complete flag is set only when the whole header was read; otherwise the fields read so far are
 * returned.
 */
#include "app/report/report_reader.h"

#include <cmath>
#include <deque>
#include <utility>

#include "common/text_fold.h"
#include "common/text_lines.h"
#include "common/utf16_codec.h"
#include "common/utf8_codec.h"

namespace mv {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";
constexpr std::wstring_view kVersionMark = L"[v";
constexpr int kFirstVersionWithDataVolume = 52;
constexpr long long kMsPerMinute = 60000;
constexpr long long kMsPerSecond = 1000;
// Larger durations are no run's; the bound keeps rounding within range.
constexpr double kLargestDurationMs = 1e15;

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// A number as the general format of any locale writes it: an optional sign,
// digits, and optionally "," or "." with more digits.
std::optional<double> ParseReportNumber(std::wstring_view text) {
  std::size_t at = 0;
  const bool negative = at < text.size() && text[at] == L'-';
  if (negative || (at < text.size() && text[at] == L'+')) ++at;
  double value = 0;
  std::size_t digits = 0;
  for (; at < text.size() && IsDigit(text[at]); ++at, ++digits) value = value * 10 + (text[at] - L'0');
  // Either separator starts the fraction, so "1,5" and "1.5" both give 1.5. Digits are counted
  // across both parts, so "-,5" gives -0.5, while a lone sign or separator is refused.
  if (at < text.size() && (text[at] == L',' || text[at] == L'.')) {
    double scale = 0.1;
    for (++at; at < text.size() && IsDigit(text[at]); ++at, ++digits, scale /= 10) value += (text[at] - L'0') * scale;
  }
  // Any trailing text, such as a second separator or a space, makes the whole line invalid.
  if (digits == 0 || at != text.size()) return std::nullopt;
  return negative ? -value : value;
}

// "True"/"False" in any case, or a number, 0 being false.
std::optional<bool> ParseReportFlag(std::wstring_view text) {
  if (RegistryNamesEqual(text, L"True")) return true;
  if (RegistryNamesEqual(text, L"False")) return false;
  const std::optional<double> number = ParseReportNumber(text);
  if (!number) return std::nullopt;
  // For example, "-1", as the writer stores its flags, gives true.
  return *number != 0;
}

// Hands out the file's lines one after the other.
class LineCursor {
 public:
  explicit LineCursor(std::vector<std::wstring_view> lines) : lines_(std::move(lines)) {}
  std::optional<std::wstring> Next() {
    if (at_ >= lines_.size()) return std::nullopt;
    return std::wstring(lines_[at_++]);
  }
  std::optional<double> NextNumber() {
    const std::optional<std::wstring> line = Next();
    return line ? ParseReportNumber(*line) : std::nullopt;
  }
  // Past the end this returns an empty view, which holds no version mark.
  std::wstring_view Peek() const { return at_ < lines_.size() ? lines_[at_] : std::wstring_view{}; }
  std::vector<std::wstring_view> Rest() const {
    return {lines_.begin() + static_cast<std::ptrdiff_t>(at_), lines_.end()};
  }

 private:
  std::vector<std::wstring_view> lines_;
  std::size_t at_ = 0;
};

bool ReadCounters(LineCursor& lines, RunCounters& counters) {
  // This table mirrors the file's order: Folder 2 first in each pair except the deletions. The
  // first missing or unparsable line fails the header.
  double* const inFileOrder[] = {
      &counters.Dir2Files,          &counters.Dir1Files,          &counters.Dir2SyncFiles, &counters.Dir1SyncFiles,
      &counters.Dir2SucceededFiles, &counters.Dir1SucceededFiles, &counters.Dir1DelFiles,  &counters.Dir2DelFiles,
  };
  for (double* counter : inFileOrder) {
    const std::optional<double> value = lines.NextNumber();
    if (!value) return false;
    *counter = *value;
  }
  return true;
}

// The lines the "[v2.0]" layout does not have, up to the job name.
bool ReadRunFacts(LineCursor& lines, ReadReport& report) {
  const std::optional<double> durationMs = lines.NextNumber();
  // The test is written as a negation, so a NaN duration fails too.
  if (!durationMs || !(std::fabs(*durationMs) <= kLargestDurationMs)) return false;
  // The duration is rounded to whole milliseconds before it is split into minutes and seconds.
  report.duration = DurationOf(std::llround(*durationMs));
  report.startTime = lines.Next();
  if (!report.startTime) return false;
  const std::optional<std::wstring> up = lines.Next();
  report.dirUp = up ? ParseReportFlag(*up) : std::nullopt;
  if (!report.dirUp) return false;
  const std::optional<std::wstring> down = lines.Next();
  report.dirDown = down ? ParseReportFlag(*down) : std::nullopt;
  if (!report.dirDown) return false;
  report.jobName = lines.Next();
  return report.jobName.has_value();
}

bool ReadHeader(LineCursor& lines, ReadReport& report) {
  // A first line with "[v" anywhere in it is taken as the version tag. Without one, the tag keeps
  // its default and that line is read as the end time.
  if (lines.Peek().find(kVersionMark) != std::wstring_view::npos) report.versionTag = *lines.Next();
  for (std::wstring* line : {&report.endTime, &report.folder1, &report.folder2}) {
    std::optional<std::wstring> next = lines.Next();
    if (!next) return false;
    *line = std::move(*next);
  }
  if (!ReadCounters(lines, report.counters)) return false;
  // The oldest layout ends with the counters, so its header is complete here.
  if (report.versionTag == kOldestReportVersionTag) return true;
  // The run facts come first, so a tag without a version number still shows them.
  if (!ReadRunFacts(lines, report)) return false;
  const std::optional<int> version = ReportVersionNumber(report.versionTag);
  if (!version) return false;
  // For example, "[v5.1]" gives 51, below 52, so there is no data-volume line; "[v5.2]" reads one
  // more line.
  if (*version < kFirstVersionWithDataVolume) return true;
  report.dataVolume = lines.Next();
  return report.dataVolume.has_value();
}

// The file list runs up to the first "---"; a file that ends before it ends
// the list there. The warnings are every line after the separator.
void ReadEntriesAndWarnings(const std::vector<std::wstring_view>& rest, ReadReport& report) {
  std::deque<std::wstring> fileList;
  std::size_t at = 0;
  // The entries are copied into a list that ends with the separator, the form that
  // ReportEntriesLatestFirst walks during a run.
  for (; at < rest.size() && rest[at] != kReportSeparator; ++at) fileList.emplace_back(rest[at]);
  fileList.emplace_back(kReportSeparator);
  report.entries = ReportEntriesLatestFirst(fileList);
  // When no separator was found, at equals the line count, and the increment puts it past the end,
  // so no warnings are read.
  for (++at; at < rest.size(); ++at) {
    report.warnings.emplace_back(rest[at]);
    for (std::wstring& path : FailedFilesOfWarning(rest[at])) report.failedFiles.push_back(std::move(path));
  }
}

// The file's text in the encoding its byte-order mark names, UTF-8 without one.
std::optional<std::wstring> ReportText(std::string_view bytes) {
  // The UTF-16 marks are tested first. The UTF-8 mark is only stripped, so bytes without any mark
  // are read as UTF-8 too.
  if (bytes.starts_with(kUtf16LeBom)) return FromUtf16(bytes.substr(kUtf16LeBom.size()), ByteOrder::LittleEndian);
  if (bytes.starts_with(kUtf16BeBom)) return FromUtf16(bytes.substr(kUtf16BeBom.size()), ByteOrder::BigEndian);
  if (bytes.starts_with(kUtf8Bom)) bytes.remove_prefix(kUtf8Bom.size());
  return FromUtf8(bytes);
}

}  // namespace

std::optional<int> ReportVersionNumber(std::wstring_view tag) {
  // The digits are taken from the 3rd and 5th characters, so "[v5.2]" gives 52. A tag shorter than
  // five characters, or without digits there, gives nothing.
  if (tag.size() < 5 || !IsDigit(tag[2]) || !IsDigit(tag[4])) return std::nullopt;
  return (tag[2] - L'0') * 10 + (tag[4] - L'0');
}

ReportDuration DurationOf(long long milliseconds) {
  // Seconds are the whole seconds within the last minute, and minutes are what remains. For
  // example, 125,400 ms give 2 minutes and 5 seconds, and the leftover 400 ms are dropped.
  const long long seconds = (milliseconds % kMsPerMinute) / kMsPerSecond;
  return {(milliseconds - seconds * kMsPerSecond) / kMsPerMinute, seconds};
}

std::optional<double> SucceededPercent(double succeeded, double toUpdate) {
  // The negated test also turns away NaN and zero, so there is no division by zero.
  if (!(toUpdate > 0)) return std::nullopt;
  return succeeded / toUpdate * 100;
}

std::vector<std::wstring> FailedFilesOfWarning(std::wstring_view line) {
  std::vector<std::wstring> paths;
  std::size_t open = line.find(L'"');
  // Only the first two quoted parts of a line are looked at, and a quote without a closing partner
  // ends the search.
  for (int quoted = 0; quoted < 2 && open != std::wstring_view::npos; ++quoted) {
    const std::size_t close = line.find(L'"', open + 1);
    if (close == std::wstring_view::npos) break;
    const std::wstring_view path = line.substr(open + 1, close - open - 1);
    // Empty quotes and quoted paths ending in a backslash are not taken as failed files.
    if (!path.empty() && !path.ends_with(L'\\')) paths.emplace_back(path);
    // The next search starts after the closing quote, so the text between two quoted parts is
    // never read as a path.
    open = line.find(L'"', close + 1);
  }
  return paths;
}

ReadReport ReadReportText(std::wstring_view text) {
  ReadReport report;
  LineCursor lines(SplitTextLines(text));
  // On a short or malformed header, the report comes back with what was read and without complete
  // being set.
  if (!ReadHeader(lines, report)) return report;
  ReadEntriesAndWarnings(lines.Rest(), report);
  report.complete = true;
  return report;
}

ReadReport ReadReportBytes(std::string_view bytes) {
  const std::optional<std::wstring> text = ReportText(bytes);
  // Bytes that do not decode give a default-constructed ReadReport.
  if (!text) return {};
  return ReadReportText(*text);
}

}  // namespace mv
