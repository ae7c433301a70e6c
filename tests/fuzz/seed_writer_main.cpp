// Writes the generated seeds of the fuzz targets with the program's own
// writers: state files, report files, command lines of desktop shortcuts,
// drive mapping texts and stored passwords, and the sections of the language
// files. Usage: fuzz_seed_writer <repository folder>. Seeds are named
// "written-*" in tests/fuzz/corpus/<target>/; other seeds there (inputs that
// once failed) are left alone.

#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>

#include "app/fs/coder.h"
#include "app/fs/drive_action_text.h"
#include "app/report/report_file.h"
#include "app/run/state_file.h"
#include "app/shell/desktop_link.h"
#include "common/ole_date.h"
#include "common/utf8_codec.h"
#include "tests/support/utf16_bytes.h"

namespace fs = std::filesystem;

namespace {

// Each seed built by Utf8Lines starts with this prefix, which the report_file target strips before
// decoding.
constexpr std::string_view kBom = "\xEF\xBB\xBF";
// This is the same text as kProgram in the command_line target, so the written command lines match
// what that target builds.
constexpr wchar_t kProgram[] = L"\"C:\\Programme\\Mirrovantica\\mirrovantica.exe\"";

// Each fuzz target gets one corpus folder, which the constructor creates along with any missing
// parents; every file written gets the "written-" prefix, so a rerun replaces only its own seeds.
class SeedFolder {
 public:
  SeedFolder(const fs::path& corpus, const std::string& target) : folder_(corpus / target) {
    fs::create_directories(folder_);
  }
  void Write(const std::string& name, std::string_view bytes) const {
    // Binary mode keeps the bytes as given, with no newline translation.
    std::ofstream(folder_ / ("written-" + name), std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  void WriteText(const std::string& name, std::wstring_view text) const { Write(name, mv::ToUtf8(text)); }

 private:
  fs::path folder_;
};

// The optional from EncodeOleDate is dereferenced, so callers pass only dates it can encode;
// milliseconds are zero.
double At(int year, int month, int day, int hour, int minute, int second = 0) {
  return *mv::EncodeOleDate({year, month, day, hour, minute, second, 0});
}

// Every line ends in CRLF after the prefix, the last line included.
std::string Utf8Lines(const std::vector<std::wstring>& lines) {
  std::string bytes(kBom);
  for (const std::wstring& line : lines) bytes += mv::ToUtf8(line) + "\r\n";
  return bytes;
}

void WriteStateFiles(const SeedFolder& seeds) {
  seeds.Write("empty", mv::EncodeStateFile({}));
  // The dates mix exact encodings with raw numbers, among them a negative and a tiny fraction; the
  // paths mix letter case, a network share and characters beyond 16 bits.
  seeds.Write("three-files", mv::EncodeStateFile({{L"C:\\Daten\\Br\u00FCcke.txt", At(2026, 3, 1, 10, 15)},
                                                   {L"c:\\zeta\\a.txt", 46001.1234567891},
                                                   {L"D:\\Sicherung\\x.doc", 46000.0}}));
  seeds.Write("both-folders", mv::EncodeStateFile({{L"C:\\Fotos\\2026\\IMG_0001.JPG", At(2026, 7, 14, 18, 2, 33)},
                                                    {L"\\\\nas\\fotos\\2026\\IMG_0001.JPG", At(2026, 7, 14, 18, 2, 35)},
                                                    {L"C:\\Fotos\\\u65E5\u672C\\\U0001F600.png", 0.000001},
                                                    {L"C:\\Fotos\\alt.bmp", -1.25}}));
}

std::vector<std::wstring> ReportHeader(const std::wstring& job, double start, double end) {
  mv::LangStrings strings;
  // The date pattern, size units and number separators are given here, and every counter and tick
  // is fixed, so the header seeds differ only in job name and times.
  strings.Set(static_cast<int>(mv::Msg::DateTimePattern), L"dd.mm.yyyy hh:nn:ss");
  strings.Set(static_cast<int>(mv::Msg::Megabytes), L"MB");
  strings.Set(static_cast<int>(mv::Msg::Gigabytes), L"GB");
  mv::FixedSeparatorNumberFormat numbers(L".", L",");
  mv::RunReportFacts facts{.jobName = job, .folder1 = L"C:\\Daten\\", .folder2 = L"E:\\Sicherung\\",
                           .dirUp = true, .dirDown = true,
                           .counters = {.Dir1Files = 7, .Dir2Files = 120, .Dir1SyncFiles = 2, .Dir2SyncFiles = 5,
                                        .Dir1SucceededFiles = 1, .Dir2SucceededFiles = 4, .Dir1DelFiles = 3,
                                        .Dir2DelFiles = 6},
                           .startTime = start, .endTime = end, .startTickMs = 1000, .endTickMs = 116000,
                           .transferredBytes = 13107200};
  return mv::ReportHeaderLines(facts, {6, 1}, strings, numbers);
}

void WriteReports(const SeedFolder& seeds) {
  // The list starts as the separator alone, then gets two copy entries and one deletion through
  // the run's own insert functions.
  std::deque<std::wstring> entries{mv::kReportSeparator};
  seeds.Write("nothing-copied", Utf8Lines(ReportHeader(L"Daily", At(2026, 12, 12, 15, 34), At(2026, 12, 12, 15, 36))));

  mv::InsertCopyEntry(entries, L"E:\\Sicherung\\neu.txt", L"01.12.2026 10:00", mv::kNoPreviousStamp);
  mv::InsertCopyEntry(entries, L"C:\\Daten\\Bericht \u00C4nderung.docx", L"02.12.2026 11:30", L"28.11.2026 09:00");
  mv::InsertDeletionEntry(entries, L"E:\\Sicherung\\alt.txt", L"02.11.2026 09:15");
  // Warning lines follow the entries; the quoted path is what the report_reader target takes as a
  // failed file.
  entries.push_back(L"Die Datei \"C:\\Daten\\gesperrt.pst\" konnte nicht kopiert werden.");
  entries.push_back(L"Die Synchronisation wurde abgebrochen.");
  // The job name holds " + ", the joiner of job names on the command line.
  std::vector<std::wstring> report = ReportHeader(L"Fotos + Mails", At(2026, 12, 2, 11, 0), At(2026, 12, 2, 11, 45));
  report.insert(report.end(), entries.begin(), entries.end());
  seeds.Write("copies-and-deletion", Utf8Lines(report));
  // This is the list alone, without a header; the report_file target reads its input as a bare
  // list unless the first line starts with "[v".
  seeds.Write("report-list", Utf8Lines({entries.begin(), entries.end()}));
}

// A short report in both UTF-16 byte orders, with a character beyond 16 bits.
void WriteUtf16Reports(const SeedFolder& seeds) {
  std::vector<std::wstring> lines = ReportHeader(L"Fotos", At(2026, 12, 3, 8, 0), At(2026, 12, 3, 8, 5));
  // An entry's three lines are written by hand (a path, its stamp and kNoPreviousStamp), then the
  // separator, then a warning whose quoted path holds the same character beyond 16 bits.
  lines.insert(lines.end(), {L"E:\\Sicherung\\\u00DCbung \U0001F600.txt", L"03.12.2026 08:01", mv::kNoPreviousStamp,
                             mv::kReportSeparator, L"Die Datei \"C:\\Daten\\\u00DCbung \U0001F600.txt\" fehlt."});
  std::wstring text;
  for (const std::wstring& line : lines) text += line + L"\r\n";
  // The same text in both byte orders lets the report_reader target swap either one into the other
  // and compare the readings.
  seeds.Write("utf16le-report", mv::test::Utf16Bytes(text, mv::ByteOrder::LittleEndian));
  seeds.Write("utf16be-report", mv::test::Utf16Bytes(text, mv::ByteOrder::BigEndian));
}

void WriteCommandLines(const SeedFolder& seeds) {
  // Target and arguments are joined by one space, the same way the command_line target joins them
  // before parsing.
  const auto linkCommandLine = [](const std::wstring& job) {
    const mv::ShellLinkContents link =
        mv::DesktopLinkForJob(kProgram, L"C:\\Programme\\Mirrovantica\\", L"C:\\Users\\a\\Desktop", job, {});
    return link.target + L" " + link.arguments;
  };
  seeds.WriteText("shortcut", linkCommandLine(L"Backup"));
  seeds.WriteText("shortcut-umlaut", linkCommandLine(L"Fotos sichern \u00FCber Nacht"));
  seeds.WriteText("two-jobs-and-exit", std::wstring(kProgram) + L" /invisible /start Fotos + Mails /exit");
  seeds.WriteText("winstart", std::wstring(kProgram) + L" /winstart /invisible");
  seeds.WriteText("cancel", std::wstring(kProgram) + L" /cancel");
  // This is input for CheckNamesReadBack, which uses each input line as a job name; the third line
  // has blanks at both ends.
  seeds.WriteText("names-as-lines", L"Backup\nFotos sichern\n Mails \n");
}

void WriteDriveTexts(const SeedFolder& seeds) {
  seeds.WriteText("mapping", mv::MappingFileText(L'Z', L"\\\\nas\\daten"));
  // The remote path ends in a backslash, which the drive target expects to read back without it.
  seeds.WriteText("mapping-backslash", mv::MappingFileText(L'Y', L"\\\\server\\freigabe\\ordner\\"));
  seeds.WriteText("drive", L"E:");
  seeds.WriteText("network-folder", L"\\\\nas\\daten\\Fotos\\2026\\");
  seeds.WriteText("local-folder", L"C:\\Daten\\");
}

void WritePasswords(const SeedFolder& seeds) {
  seeds.Write("short", mv::Coder("geheim", mv::kDrivePasswordKey));
  seeds.Write("ansi", mv::Coder("Pa\xDF" "w\xF6rter!", mv::kDrivePasswordKey));
  seeds.Write("long", mv::Coder("ein sehr langes Kennwort mit Leerzeichen 1234567890", mv::kDrivePasswordKey));
  seeds.Write("one-byte", mv::Coder("x", mv::kDrivePasswordKey));
}

// Each section of each language file, the long message section in parts.
void WriteLanguageSections(const SeedFolder& seeds, const fs::path& langFolder) {
  constexpr std::size_t kLinesPerSeed = 10;
  for (const auto& entry : fs::directory_iterator(langFolder)) {
    if (entry.path().extension() != ".ini") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::string header, chunk, line;
    std::size_t lines = 0, part = 0;
    const auto flush = [&] {
      // Each part repeats its section header, so a section of 23 lines becomes parts of 10, 10 and
      // 3; part numbers run on across one file's sections, and lines before any section get an
      // empty header.
      if (lines > 0) seeds.Write(entry.path().stem().string() + "-" + std::to_string(part++) + ".ini", header + chunk);
      chunk.clear();
      lines = 0;
    };
    // getline splits on \n only, so a CRLF file keeps \r on each line and the appended \n restores
    // the ending; a line starting with "[" flushes the section so far and becomes the next header.
    while (std::getline(in, line)) {
      if (line.starts_with("[")) {
        flush();
        header = line + "\n";
        continue;
      }
      chunk += line + "\n";
      if (++lines == kLinesPerSeed) flush();
    }
    flush();
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The program exits with code 2 when the repository folder is not the single argument.
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <repository folder>\n", argv[0]);
    return 2;
  }
  const fs::path repo = argv[1];
  const fs::path corpus = repo / "tests" / "fuzz" / "corpus";
  WriteStateFiles(SeedFolder(corpus, "state_file"));
  // The UTF-8 report seeds go to both report targets, but the UTF-16 ones go only to
  // report_reader, whose reader takes any bytes.
  WriteReports(SeedFolder(corpus, "report_file"));
  WriteReports(SeedFolder(corpus, "report_reader"));
  WriteUtf16Reports(SeedFolder(corpus, "report_reader"));
  WriteCommandLines(SeedFolder(corpus, "command_line"));
  WriteDriveTexts(SeedFolder(corpus, "drive_action_text"));
  WritePasswords(SeedFolder(corpus, "coder"));
  WriteLanguageSections(SeedFolder(corpus, "language"), repo / "lang");
  return 0;
}
