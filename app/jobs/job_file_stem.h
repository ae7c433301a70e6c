#pragma once
// The job name as it becomes part of a file name in the data folder: the
// summary "<stem>.txt", the kept reports "<stem> yyyy-mm-dd hh-nn.srf" and the
// two-way state file "logs\<stem>.log".

#include <string>
#include <string_view>

namespace mv {

// Characters that no job name made in the program contains and that a file
// name must not hold ("/", ":", "\", "*", "?", quotes, "<", ">", "|" and
// control characters) become "_", so that a job key made outside the program
// cannot name a file outside its folder. Every other name stays as it is.
std::wstring JobFileStem(std::wstring_view jobName);

// The job's summary file in the data folder: "<stem>.txt".
std::wstring SummaryFileName(std::wstring_view jobName);

}  // namespace mv
