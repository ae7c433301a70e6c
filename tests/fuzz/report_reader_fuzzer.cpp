// A report file as the report viewer reads it: any bytes at all. Whatever the
// input, reading ends, and what it hands the viewer hangs together.

#include <utility>

#include "app/report/report_reader.h"
#include "tests/fuzz/fuzz_check.h"

using mv::fuzz::Check;

namespace {

// The header facts form a chain: a data volume needs the job name, and the job name needs the
// duration, start time and both directions, so a later fact never appears without the earlier
// ones.
void CheckHeader(const mv::ReadReport& report) {
  Check(report.versionTag == mv::kOldestReportVersionTag || report.versionTag.find(L"[v") != std::wstring::npos,
        "a version tag is the default or holds \"[v\"");
  Check(!report.dataVolume || report.jobName, "the data volume comes only after the job name");
  Check(!report.jobName || (report.duration && report.startTime && report.dirUp && report.dirDown),
        "the job name comes only after the other run facts");
  if (report.duration) {
    // Both bounds are exclusive: -59 through 59 seconds pass, and 60 fails.
    Check(report.duration->seconds > -60 && report.duration->seconds < 60, "seconds stay within a minute");
  }
  if (report.dataVolume) {
    // A data volume requires a tag that ReportVersionNumber turns into 52 or more.
    const std::optional<int> version = mv::ReportVersionNumber(report.versionTag);
    Check(version && *version >= 52, "only version 52 and later carry the data volume");
  }
}

void CheckBody(const mv::ReadReport& report) {
  if (!report.complete) {
    Check(report.entries.empty() && report.warnings.empty(), "an incomplete header reads no file list");
  }
  for (const mv::ReportEntry& entry : report.entries) {
    Check(entry.path != mv::kReportSeparator && entry.stamp != mv::kReportSeparator &&
              entry.previousStamp != mv::kReportSeparator,
          "no entry reaches into the separator");
  }
  // Each warning may contribute at most two failed files, so 3 warnings allow up to 6.
  Check(report.failedFiles.size() <= report.warnings.size() * 2, "a warning names two files at most");
  for (const std::wstring& path : report.failedFiles) {
    Check(!path.empty() && !path.ends_with(L'\\'), "failed files are files");
    Check(path.find(L'"') == std::wstring::npos, "a failed file is the text between two quotes");
  }
}

// A UTF-16 input with every pair of bytes swapped: the same text in the other
// byte order, marked as such by its swapped byte-order mark.
std::optional<std::string> OtherByteOrder(std::string_view bytes) {
  // An odd length cannot be whole 16-bit units, and input without either byte-order mark is not
  // taken as UTF-16, so both cases are skipped.
  if (bytes.size() % 2 != 0 || !(bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))) return std::nullopt;
  std::string swapped(bytes);
  // The even length keeps i + 1 in range; swapping each pair turns one order's mark into the
  // other's.
  for (std::size_t i = 0; i < swapped.size(); i += 2) std::swap(swapped[i], swapped[i + 1]);
  return swapped;
}

void CheckByteOrderMakesNoDifference(std::string_view bytes, const mv::ReadReport& report) {
  const std::optional<std::string> swapped = OtherByteOrder(bytes);
  if (!swapped) return;
  // The swapped bytes are read afresh, and the main header fields, entries and warnings must match
  // the first reading.
  const mv::ReadReport twin = mv::ReadReportBytes(*swapped);
  Check(twin.complete == report.complete && twin.versionTag == report.versionTag && twin.endTime == report.endTime &&
            twin.folder1 == report.folder1 && twin.folder2 == report.folder2 && twin.jobName == report.jobName &&
            twin.entries == report.entries && twin.warnings == report.warnings,
        "a UTF-16 report reads the same in either byte order");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = mv::fuzz::BytesOf(data, size);
  // The raw bytes go in unfiltered, unlike TextOf in the text targets, so the reader also meets
  // malformed text.
  const mv::ReadReport report = mv::ReadReportBytes(bytes);
  CheckHeader(report);
  CheckBody(report);
  CheckByteOrderMakesNoDifference(bytes, report);
  return 0;
}
