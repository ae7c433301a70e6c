#include "tests/support/sync_filter_cases.h"

#include "tests/support/sync_scenario.h"

namespace mv::test {

namespace {

// Filters fold the ASCII letters only.
std::wstring FoldAscii(std::wstring text) {
  for (wchar_t& c : text) {
    if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
  }
  return text;
}

bool EndsWithAscii(const std::wstring& text, std::wstring_view end) { return FoldAscii(text).ends_with(end); }
bool ContainsAscii(const std::wstring& text, std::wstring_view part) {
  return FoldAscii(text).find(part) != std::wstring::npos;
}

bool None(const std::wstring&) { return false; }
bool All(const std::wstring&) { return true; }

}  // namespace

const std::vector<FilterCase>& FilterCases() {
  static const std::vector<FilterCase> cases{
      {L"none", {L"*.*"}, {}, None, All},
      // An extension mask lists no folder: folders are entered, not kept in step.
      {L"*.txt only",
       {L"*.txt"},
       {},
       [](const std::wstring& path) { return !EndsWithAscii(path, L".txt"); },
       None},
      // A folder excluded with its subfolders is not even entered.
      {L"no *.dat, no Daten\\alt ü",
       {L"*.*"},
       {L"*.dat", L"\\Daten\\alt ü\\*"},
       [](const std::wstring& path) { return EndsWithAscii(path, L".dat") || Below(path, L"Daten\\alt ü"); },
       [](const std::wstring& path) { return !AtOrBelow(path, L"Daten\\alt ü"); }},
      // A mask without "*" is a text to find anywhere in the path.
      {L"no Notiz",
       {L"*.*"},
       {L"Notiz"},
       [](const std::wstring& path) { return ContainsAscii(path, L"notiz"); },
       All},
      {L"only below a",
       {L"\\a\\*"},
       {},
       [](const std::wstring& path) { return !Below(path, L"a"); },
       [](const std::wstring& path) { return AtOrBelow(path, L"a"); }},
  };
  return cases;
}

}  // namespace mv::test
