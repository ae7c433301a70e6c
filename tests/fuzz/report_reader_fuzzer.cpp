// A report file as the report viewer reads it: any bytes at all. Whatever the
// input, reading ends, and what it hands the viewer hangs together.

#include "app/report/report_reader.h"
#include "tests/fuzz/fuzz_check.h"

using mv::fuzz::Check;

namespace {

void CheckHeader(const mv::ReadReport& report) {
  Check(report.versionTag == mv::kOldestReportVersionTag || report.versionTag.find(L"[v") != std::wstring::npos,
        "a version tag is the default or holds \"[v\"");
  Check(!report.dataVolume || report.jobName, "the data volume comes only after the job name");
  Check(!report.jobName || (report.duration && report.startTime && report.dirUp && report.dirDown),
        "the job name comes only after the other run facts");
  if (report.duration) {
    Check(report.duration->seconds > -60 && report.duration->seconds < 60, "seconds stay within a minute");
  }
  if (report.dataVolume) {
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
  Check(report.failedFiles.size() <= report.warnings.size() * 2, "a warning names two files at most");
  for (const std::wstring& path : report.failedFiles) {
    Check(!path.empty() && !path.ends_with(L'\\'), "failed files are files");
    Check(path.find(L'"') == std::wstring::npos, "a failed file is the text between two quotes");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const mv::ReadReport report = mv::ReadReportBytes(mv::fuzz::BytesOf(data, size));
  CheckHeader(report);
  CheckBody(report);
  return 0;
}
