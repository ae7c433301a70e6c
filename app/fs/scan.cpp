#include "app/fs/scan.h"

#include <vector>

#include "app/fs/copy_temp_name.h"

namespace mv {

namespace {

constexpr std::uint32_t kTransientRetryDelayMs = 1000;

bool IsDotName(std::wstring_view name) { return name.empty() || name == L"." || name == L".."; }

// One scan: for each folder one pass over its entries, then the descent into
// its subfolders.
class FolderScan {
 public:
  FolderScan(const ScanRequest& request, ScanFileSystem& fs, FileWorkProgress& progress, const LangStrings& strings)
      : request_(request), fs_(fs), progress_(progress), strings_(strings) {}

  void Scan(const std::wstring& folder) {
    const std::wstring pattern = folder + L"*.*";
    ShowProgress(folder);
    auto files = OpenStep(pattern, FindSearch::NameMatch, folder);
    if (!files) return;
    std::vector<std::wstring> subfolders;
    const PassEnd end = ListEntries(*files, folder, subfolders);
    if (end == PassEnd::Cancelled) return;
    files.reset();  // one enumeration at a time: the first closes before the descent opens more
    if (request_.SubDirs != SubFolders::Include || Cancelled()) return;
    // The first pass saw every subfolder, so it names the ones to enter; only
    // when it broke off does a second enumeration find the rest.
    if (end == PassEnd::Complete) {
      for (const std::wstring& name : subfolders) {
        if (Cancelled()) return;
        EnterUnlessExcluded(folder, name);
        progress_.Pump();
      }
    } else {
      Descend(pattern, folder);
    }
  }

 private:
  bool Cancelled() const { return progress_.Cancelled(); }

  void ShowProgress(const std::wstring& folder) {
    progress_.SetActionPathText(folder, 150, strings_.Str(Msg::IsBeingScanned));
    progress_.Pump();
  }

  bool SkipsLink(std::uint32_t attributes) const {
    return (attributes & kAttributeReparsePoint) && request_.links == LinkHandling::Skip;
  }

  enum class PassEnd { Complete, BrokenOff, Cancelled };

  // First pass: files and folder keys; the subfolders met are collected in
  // `subfolders` (links only when they are followed), a copy's left-over
  // temporary files in the request's list instead of the file list.
  PassEnd ListEntries(FolderEnumeration& files, const std::wstring& folder, std::vector<std::wstring>& subfolders) {
    Step step = Step::Next;
    do {
      if (Cancelled()) return PassEnd::Cancelled;
      const FoundItem& item = files.Current();
      if (!SkipsLink(item.attributes) && !IsDotName(item.name)) {
        path_.assign(folder).append(item.name);
        if (item.attributes & kAttributeDirectory) {
          if (request_.SubDirs == SubFolders::Include) {
            NoteLink(folder, item);
            RecordFolder(item);
            subfolders.emplace_back(item.name);
          }
        } else if (IsCopyTempName(item.name)) {
          if (request_.LeftoverTempFiles) request_.LeftoverTempFiles->push_back(path_);
        } else {
          RecordFile(item);
        }
      }
      progress_.Pump();
      step = NextStep(files, folder);
    } while (step == Step::Next);
    return step == Step::End ? PassEnd::Complete : PassEnd::BrokenOff;
  }

  // Second pass, after a first pass that broke off: a new enumeration of
  // the folder's subfolders, entering each.
  void Descend(const std::wstring& pattern, const std::wstring& folder) {
    auto folders = OpenStep(pattern, FindSearch::LimitToDirectories, folder);
    if (!folders) return;
    do {
      if (Cancelled()) return;
      const FoundItem& item = folders->Current();
      if ((item.attributes & kAttributeDirectory) && !IsDotName(item.name) && !SkipsLink(item.attributes)) {
        NoteLink(folder, item);
        EnterUnlessExcluded(folder, item.name);
      }
      progress_.Pump();
    } while (NextStep(*folders, folder) == Step::Next);
  }

  // Scans the subfolder `name` of `folder` unless the exclude masks leave it out.
  void EnterUnlessExcluded(const std::wstring& folder, std::wstring_view name) {
    std::wstring subfolder = folder;
    subfolder.append(name).push_back(L'\\');
    if (!IsFiltered(subfolder, request_.filters, FilterItem::Folder, IncludeCheck::Skip)) Scan(subfolder);
  }

  // A folder entered through a reparse point is remembered as a link.
  void NoteLink(const std::wstring& folder, const FoundItem& item) {
    if (!(item.attributes & kAttributeReparsePoint) || !request_.marks) return;
    std::wstring link = folder;
    link.append(item.name).push_back(L'\\');
    request_.marks->MarkLink(KeyOf(link));
  }

  std::wstring_view KeyOf(const std::wstring& fullPath) const {
    const std::size_t start = request_.StartPos > 0 ? request_.StartPos - 1 : 0;
    return start < fullPath.size() ? std::wstring_view(fullPath).substr(start) : std::wstring_view();
  }

  void RecordFile(const FoundItem& item) {
    if (IsFiltered(path_, request_.filters, FilterItem::File, IncludeCheck::Check)) return;
    request_.SyncFilesCount += 1.0;
    const std::wstring_view key = KeyOf(path_);
    if (request_.SyncFolderNumber == ScanMode::NamesOnly) {
      request_.fileList.Add(key);
      return;
    }
    FileFacts facts{item.size, item.attributes, -1.0};
    if (const auto date = fs_.LocalDate(item.lastWriteTime)) {
      facts.date = *date;
    } else {
      facts = fs_.ReadFileFacts(path_);
    }
    SetFileSide(request_.fileList.Add(key).entry, request_.SyncFolderNumber, facts);
  }

  void RecordFolder(const FoundItem& item) {
    path_.push_back(L'\\');
    if (IsFiltered(path_, request_.filters, FilterItem::Folder, IncludeCheck::Check)) return;
    const std::wstring_view key = KeyOf(path_);
    if (request_.SyncFolderNumber == ScanMode::NamesOnly) {
      request_.dirList.Add(key);
      return;
    }
    const auto date = fs_.LocalDate(item.lastAccessTime);
    const double lastAccess = date ? *date : fs_.ReadDirLastAccessDate(path_);
    SetDirSide(request_.dirList.Add(key).entry, request_.SyncFolderNumber, lastAccess);
  }

  // Opens an enumeration, retrying once after a transient failure. Nothing
  // when the pass cannot start (the failure is handled).
  std::unique_ptr<FolderEnumeration> OpenStep(const std::wstring& pattern, FindSearch search, const std::wstring& folder) {
    std::uint32_t code = 0;
    auto enumeration = fs_.Open(pattern, search, code);
    if (!enumeration && ClassifyScanError(code) == ScanErrorKind::Transient) {
      progress_.PumpedSleep(kTransientRetryDelayMs);
      enumeration = fs_.Open(pattern, search, code);
    }
    if (!enumeration) Fail(L"FindFirstFileEx", code, folder);
    return enumeration;
  }

  enum class Step { Next, End, Failed };

  // Fetches the next entry, retrying once after a transient failure: Next,
  // End when the pass is through, Failed when a failure ended it (handled).
  Step NextStep(FolderEnumeration& enumeration, const std::wstring& folder) {
    std::uint32_t code = enumeration.Next();
    if (code != 0 && ClassifyScanError(code) == ScanErrorKind::Transient) {
      progress_.PumpedSleep(kTransientRetryDelayMs);
      code = enumeration.Next();
    }
    if (code == 0) return Step::Next;
    if (code == kErrorNoMoreFiles) return Step::End;
    Fail(L"FindNextFile", code, folder);
    return Step::Failed;
  }

  // A step that failed for good: ends the scan (transient), or ends the pass
  // with a warning line and leaves the folder unknown: what it holds beyond
  // the entries already listed is not known to be absent.
  void Fail(const wchar_t* api, std::uint32_t code, const std::wstring& folder) {
    const ScanErrorKind kind = ClassifyScanError(code);
    const TSyncError error{api, code, fs_.ErrorMessage(code)};
    std::wstring line = ScanWarningLine(strings_, folder, error);
    if (kind == ScanErrorKind::Transient) throw ScanNetworkFailure(std::move(line), error);
    if (request_.marks) request_.marks->MarkUnknown(KeyOf(folder));
    if (request_.ErrorFiles) request_.ErrorFiles->push_back(line);
    if (request_.MailReport) request_.MailReport->push_back(line);
    progress_.MarkWarnings();
  }

  const ScanRequest& request_;
  ScanFileSystem& fs_;
  FileWorkProgress& progress_;
  const LangStrings& strings_;
  std::wstring path_;  // the full path of the entry in hand, reused for every entry
};

}  // namespace

void GetSyncFiles(const std::wstring& SyncFolder, const ScanRequest& request, ScanFileSystem& fileSystem,
                  FileWorkProgress& progress, const LangStrings& strings) {
  FolderScan(request, fileSystem, progress, strings).Scan(SyncFolder);
}

}  // namespace mv
