#pragma once
// What every benchmark program shares: a wall-clock timer, the process's
// private memory, and the measurement lines that bench/run collects
// (format in bench/README.md).

#include <cstdint>
#include <string>

namespace mv::bench {

// Milliseconds since an arbitrary start, with sub-millisecond resolution.
double NowMs();

// The bytes of private memory the process holds now (the working set where
// the system does not report private usage).
std::uint64_t PrivateBytes();

// The most private memory the process has held since it started (the peak
// working set where the system does not report private usage). A step's peak
// is this figure after the step, provided nothing earlier held more.
std::uint64_t PeakPrivateBytes();

enum class Goal { AtMost, AtLeast };

// Prints "MEASURE <name> <measured> <= <target> <note>" (or ">=") on stdout.
// `name` holds no blanks; `note` is free text for people (absolute times, sizes).
void Report(const std::string& name, double measured, Goal goal, double target, const std::string& note);

// "1234 ms": milliseconds rounded for a measurement's note.
std::string Ms(double ms);

// The first command-line argument as a Windows folder path with a trailing
// backslash: the folder holding the trees bench/run generated.
std::wstring DataFolder(int argc, wchar_t** argv);

}  // namespace mv::bench
