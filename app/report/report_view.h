#pragma once
// What the report viewer shows of a report that ReadReport gave: every text
// composed for its labels, the file tree's rows, and the rules of its start,
// its window settings and its exclude button. Portable: the window
// (app/report/ui/) only puts these values on the screen.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/report/report_file.h"
#include "app/report/report_reader.h"
#include "common/language.h"
#include "common/language_texts.h"
#include "common/number_format.h"
#include "common/registry.h"

namespace mv {

inline constexpr wchar_t kReportViewerTitle[] = L"Mirrovantica Report";
// Below the user's roaming application-data folder, with a trailing backslash.
inline constexpr wchar_t kViewerDataSubfolder[] = L"KORVEX Software\\Mirrovantica\\";
inline constexpr wchar_t kLatestReportFile[] = L"report.txt";

// Windows colour values (0x00BBGGRR) of the file tree.
inline constexpr std::uint32_t kNewFileColour = 0x008000;
inline constexpr std::uint32_t kChangedFileColour = 0xE38700;
inline constexpr std::uint32_t kDeletedFileColour = 0x0000FF;
inline constexpr std::uint32_t kFileTreeBackground = 0xFFF7EA;

// A count with "." between every group of three digits from the right,
// whatever the locale: 1234567 gives "1.234.567", 999 gives "999".
std::wstring DottedCount(double count);

// A folder's "files updated successfully": the dotted count, and when there
// was something to update, " (" + the share in percent with two decimals in
// the locale's separators + "%)".
std::wstring SucceededText(double succeeded, double toUpdate, NumberFormat& locale);

// M + " " + Str168 + ", " + S + " " + Str169.
std::wstring DurationText(const ReportDuration& duration, const LangStrings& texts);

// Str108 + dotted count + Str109.
std::wstring WarningsTabCaption(std::size_t warningCount, const LangStrings& texts);

// One file of the tree with its detail lines (Str114/Str116 + ": " + stamp).
struct ReportTreeItem {
  std::wstring path;
  ReportEntryKind kind = ReportEntryKind::NewFile;
  std::vector<std::wstring> details;
  bool operator==(const ReportTreeItem&) const = default;
};

std::uint32_t ColourOf(ReportEntryKind kind);

// The tree's files, sorted by path ascending without regard to case.
std::vector<ReportTreeItem> ReportTreeItems(const std::vector<ReportEntry>& entries, const LangStrings& texts);

// The report a viewer started with this command line shows: the text after
// the program's own path (quoted or not) and the blanks after it, without
// surrounding quotes; `appDataDir` + "report.txt" when nothing follows.
std::wstring ViewerReportPath(std::wstring_view commandLine, const std::wstring& appDataDir);

// The viewer's language: the stored "Language" when there is one (the viewer
// never writes it), else "deutsch" for a German system language and "english"
// for any other; "deutsch" when no file of that name exists.
// ReadLanguageTexts (common/language_texts.h) then loads its texts.
std::wstring ViewerLanguage(Registry& reg, unsigned systemLangId, LanguageFiles& files);

// "ReportWidth", "ReportHeight", "ReportPosL", "ReportPosT" of the program key.
struct ViewerPlacement {
  bool keyExists = false;
  std::optional<int> width, height;
  std::optional<int> left, top;  // both or neither
};
ViewerPlacement LoadViewerPlacement(Registry& reg);
void SaveViewerPlacement(Registry& reg, int width, int height, int left, int top);

// The exclude values for the failed files, in order and each once: the part
// of the path from the end of folder 1 (or, when folder 1 does not occur in
// it, folder 2) on, found without regard to case; a path in neither folder is
// skipped.
std::vector<std::wstring> ExcludeValuesOf(const std::wstring& folder1, const std::wstring& folder2,
                                          const std::vector<std::wstring>& failedFiles);

// Writes ExcludeValuesOf as empty REG_SZ values into the job's
// "Filters\Exclude" key, creating it when missing and leaving existing values.
// False (nothing written) when the job name read from the report names no
// single job key or that job's key no longer exists.
bool AddFailedFilesToExclude(Registry& reg, std::wstring_view jobName, const std::wstring& folder1,
                             const std::wstring& folder2, const std::vector<std::wstring>& failedFiles);

}  // namespace mv
