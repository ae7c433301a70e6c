#pragma once
// The summary of a run: the human-readable text kept as "<job>.txt", shown in
// the job information and sent as the report mail's body. Layout: a framed
// title, job name and times, the counts of each folder, the data volume
// (31 lines in all), then the lines recorded during the run and, when asked
// for, one line per copied or deleted file in the order they happened.

#include <deque>
#include <string>
#include <vector>

#include "app/report/report_facts.h"
#include "app/report/run_record.h"
#include "common/language.h"
#include "common/number_format.h"

namespace mv {

inline constexpr std::size_t kSummaryTitleLineCount = 31;

// The program option "DetailedReport".
enum class SummaryDetail { CountsOnly, WithFileLines };

// The 31 title and count lines.
std::vector<std::wstring> SummaryTitleLines(const RunReportFacts& facts, const LangStrings& strings,
                                            NumberFormat& numbers);

// One line per report entry of the report list, earliest first: Str219 +
// path for a deletion, Str220 + path for a new file, Str221 + path for an
// updated one.
std::vector<std::wstring> SummaryFileLines(const std::deque<std::wstring>& reportList, const LangStrings& strings);

// The complete summary from the run's lists (MailReport holds the recorded
// lines, ErrorFiles the report entries): the title lines, the recorded lines
// and, with WithFileLines, two empty lines when WarningsEx is set and the file lines.
std::vector<std::wstring> ComposeSummary(const RunReportFacts& facts, const RunRecord& record, SummaryDetail detail,
                                         const LangStrings& strings, NumberFormat& numbers);

}  // namespace mv
