#pragma once
// Inputs shared by the report, summary and log tests: the German message
// texts they print and the facts of one sample run.

#include "app/report/report_facts.h"
#include "common/language.h"

namespace mv::test {

// The message texts the report step uses, as the German language file has them.
LangStrings ReportTestStrings();

// Job "Daily", C:\Daten\ to E:\Sicherung\, started 12.12.2026 15:34:10, ended
// 15:36:05 (115000 ms by the tick), 12.5 MB transferred, every counter different.
RunReportFacts SampleRunFacts();

}  // namespace mv::test
