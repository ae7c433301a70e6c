// The two-way state file as a run reads it at its start: any bytes may lie in
// the file. A list that reads must survive the next run's save and load.

#include <cmath>

#include "app/run/state_file.h"
#include "tests/fuzz/fuzz_check.h"

using mv::fuzz::Check;

namespace {

// A time stamp written back must read as the same number, up to the 15
// significant digits the file keeps.
void CheckDateRoundTrip(double date) {
  const std::optional<double> again = mv::ParseStateDate(mv::FormatStateDate(date));
  Check(again.has_value(), "a written time stamp reads back");
  Check(std::fabs(*again - date) <= std::fabs(date) * 1e-14, "a written time stamp keeps 15 digits");
  Check(mv::FormatStateDate(*again) == mv::FormatStateDate(date), "writing a read-back time stamp changes nothing");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = mv::fuzz::BytesOf(data, size);
  if (const std::optional<std::wstring> line = mv::fuzz::TextOf(data, size)) {
    if (const std::optional<double> date = mv::ParseStateDate(*line)) {
      Check(std::isfinite(*date), "a time stamp reads as a finite number");
      CheckDateRoundTrip(*date);
    }
  }

  const std::optional<mv::StateList> list = mv::DecodeStateFile(bytes);
  if (!list) return 0;
  for (const auto& [path, date] : *list) {
    Check(!path.empty() && path.find_first_of(L"\r\n") == std::wstring::npos, "a read path is one line");
    CheckDateRoundTrip(date);
  }
  const std::string saved = mv::EncodeStateFile(*list);
  const std::optional<mv::StateList> reloaded = mv::DecodeStateFile(saved);
  Check(reloaded.has_value(), "a saved list reads back");
  Check(reloaded->size() == list->size(), "a saved list keeps every entry");
  for (auto a = list->begin(), b = reloaded->begin(); a != list->end(); ++a, ++b) {
    Check(a->first == b->first, "a saved list keeps every path as it was spelt, in order");
  }
  Check(mv::EncodeStateFile(*reloaded) == saved, "saving a reloaded list writes the same bytes");
  return 0;
}
