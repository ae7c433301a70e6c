/*
 * Maps a job name to a file-name stem one character at a time, and appends ".txt" to the stem for
 * the summary file.
 */
#include "app/jobs/job_file_stem.h"

namespace mv {

std::wstring JobFileStem(std::wstring_view jobName) {
  static constexpr std::wstring_view kNotInFileNames = L"\"*/:<>?\\|";
  std::wstring stem(jobName);
  for (wchar_t& c : stem) {
    // A character below 32 or in the set becomes '_', so "a:b" gives "a_b"; the length never
    // changes.
    if (c < 32 || kNotInFileNames.find(c) != std::wstring_view::npos) c = L'_';
  }
  return stem;
}

std::wstring SummaryFileName(std::wstring_view jobName) { return JobFileStem(jobName) + L".txt"; }

}  // namespace mv
