/*
 * Writes the run's text files and prunes the kept reports. The report and the summary go through
 * WriteLinesReplacing, which encodes the lines, writes them to a temporary file beside the target,
 * flushes it and moves it over the target. That temporary file is deleted on every failure. The
 * log is a handle opened for appending and reused for each line until closed. ListStoredReports
 * collects the .srf files with a packed time stamp, and ManageReports passes them to
 * ReportsToDelete and deletes what that returns.
 */
#include "app/report/report_files_win.h"

#include <windows.h>

#include <algorithm>

#include "common/ansi_codec_win.h"
#include "common/path_text.h"
#include "common/scope_guard.h"
#include "common/sync_error_win.h"
#include "common/utf8_codec.h"

namespace mv {
namespace {


std::string EncodeLines(const std::vector<std::wstring>& lines, TextFileEncoding encoding) {
  std::wstring text;
  // Every line, the last one included, ends with CR LF, so an empty list encodes to no text apart
  // from the UTF-8 byte-order mark.
  for (const std::wstring& line : lines) text += line + L"\r\n";
  if (encoding == TextFileEncoding::Ansi) return ToAnsi(text);
  return "\xEF\xBB\xBF" + ToUtf8(text);
}

bool WriteAll(HANDLE file, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // Writes go in chunks of at most 1 MiB, which keeps each count within a DWORD. A call that
    // writes nothing counts as a failure, so the loop cannot spin.
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 20));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr) || written == 0) return false;
    done += written;
  }
  return true;
}

bool WriteTemporaryFile(const std::wstring& tempPath, const std::string& bytes, TSyncError& err) {
  // Sharing nothing keeps other handles out while the file is written, and CREATE_ALWAYS truncates
  // any leftover temporary file of the same name.
  UniqueFileHandle file(CreateFileW(tempPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) {
    SetSyncError(L"CreateFile", err);
    return false;
  }
  if (!WriteAll(file.Get(), bytes)) {
    SetSyncError(L"WriteFile", err);
    return false;
  }
  // The data is flushed before the move, so it reaches the disk before the file takes the target's
  // place.
  if (!FlushFileBuffers(file.Get())) {
    SetSyncError(L"FlushFileBuffers", err);
    return false;
  }
  return true;
}

}  // namespace

bool WriteLinesReplacing(const std::wstring& path, const std::vector<std::wstring>& lines, TextFileEncoding encoding,
                         TSyncError& err) {
  // Beside the target, so the final move stays on one volume.
  const std::wstring tempPath = path + L"." + std::to_wstring(GetCurrentProcessId()) + L".tmp";
  // The guard deletes the temporary file on every early return. It is dismissed only after the
  // move, when no file is left under the temporary name.
  ScopeGuard removeTemp([&] { DeleteFileW(tempPath.c_str()); });
  if (!WriteTemporaryFile(tempPath, EncodeLines(lines, encoding), err)) return false;
  // MOVEFILE_REPLACE_EXISTING lets the move overwrite an existing target, and
  // MOVEFILE_WRITE_THROUGH makes the call return only once the move is done on disk.
  if (!MoveFileExW(tempPath.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    SetSyncError(L"MoveFileEx", err);
    return false;
  }
  removeTemp.Dismiss();
  return true;
}

bool AppendedLogFile::Open() {
  // FILE_APPEND_DATA makes every write land at the current end of the file, OPEN_ALWAYS creates a
  // missing file, and readers may share it while it is open.
  file_.Reset(CreateFileW(path_.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                          FILE_ATTRIBUTE_NORMAL, nullptr));
  return file_.Valid();
}

void AppendedLogFile::Write(const std::wstring& line) {
  // Each line is encoded on its own in the ANSI code page with its CR LF, and writes on a closed
  // or failed file are skipped.
  if (file_) WriteAll(file_.Get(), EncodeLines({line}, TextFileEncoding::Ansi));
}

void AppendedLogFile::Close() { file_.Reset(); }

std::vector<StoredReport> ListStoredReports(const std::wstring& reportsDir, FileWorkProgress& progress) {
  const std::wstring folder = WithTrailingBackslash(reportsDir);
  std::vector<StoredReport> reports;
  WIN32_FIND_DATAW data{};
  // FindExInfoBasic leaves out the short names, and the large-fetch flag asks for bigger batches
  // of results.
  UniqueFindHandle find(FindFirstFileExW((folder + L"*.srf").c_str(), FindExInfoBasic, &data, FindExSearchNameMatch,
                                         nullptr, FIND_FIRST_EX_LARGE_FETCH));
  // A missing folder or one with no match yields an empty list.
  if (!find) return reports;
  do {
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    FILETIME local{};
    WORD dosDate = 0, dosTime = 0;
    FileTimeToLocalFileTime(&data.ftLastWriteTime, &local);
    FileTimeToDosDateTime(&local, &dosDate, &dosTime);
    // The DOS date goes in the high 16 bits and the time in the low 16, so comparing the numbers
    // orders the files by time, at DOS's two-second resolution.
    reports.push_back({folder + data.cFileName, (static_cast<std::uint32_t>(dosDate) << 16) | dosTime});
    progress.Pump();
  } while (FindNextFileW(find.Get(), &data));
  return reports;
}

void ManageReports(const std::wstring& reportsDir, int reportsCount, FileWorkProgress& progress, const LangStrings& strings) {
  progress.SetActionText(strings.Str(Msg::CheckingStoredReports));
  // The message is pumped at once, so the text shows before the listing begins.
  progress.PumpNow();
  const std::vector<std::wstring> doomed = ReportsToDelete(ListStoredReports(reportsDir, progress), reportsCount);
  if (doomed.empty()) return;
  progress.SetActionText(strings.Str(Msg::DeletingOlderReports));
  for (const std::wstring& path : doomed) DeleteFileW(path.c_str());
}

}  // namespace mv
