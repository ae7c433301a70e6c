#pragma once
// The facts of one finished run that the report, the summary and the log print.

#include <cstdint>
#include <string>

namespace mv {

struct RunCounters {
  double Dir1Files = 0, Dir2Files = 0;
  double Dir1SyncFiles = 0, Dir2SyncFiles = 0;
  double Dir1SucceededFiles = 0, Dir2SucceededFiles = 0;
  double Dir1DelFiles = 0, Dir2DelFiles = 0;
};

struct RunReportFacts {
  std::wstring jobName;
  std::wstring folder1;  // with trailing backslash
  std::wstring folder2;  // with trailing backslash
  bool dirUp = false;    // copies from Folder 2 to Folder 1
  bool dirDown = false;  // copies from Folder 1 to Folder 2
  RunCounters counters;
  double startTime = 0;  // OLE dates
  double endTime = 0;
  std::uint64_t startTickMs = 0;
  std::uint64_t endTickMs = 0;
  std::uint64_t transferredBytes = 0;  // sum of the successful copies' byte counts
  std::uint64_t copyCount = 0;         // every copy started, failed ones included
  bool cancelled = false;

  std::uint64_t DurationMs() const { return endTickMs >= startTickMs ? endTickMs - startTickMs : 0; }
};

// The first two numbers of the main program's file version.
struct ProgramVersion {
  int major = 0;
  int minor = 0;
};

}  // namespace mv
