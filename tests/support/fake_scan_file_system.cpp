/*
 * Implements the scripted scan file system. Open turns the pattern into a folder key, logs the
 * attempt, uses up scripted open failures, and then hands out a FakeEnumeration over a copy of the
 * folder's entries. Each enumeration keeps a reference to the file system, which must therefore
 * outlive it. Through that reference it keeps the open counters up to date for as long as it
 * lives, calls the beforeNext hook and uses up scripted fetch failures. Single-item reads are
 * logged and then answered from maps.
 */
#include "tests/support/fake_scan_file_system.h"

namespace mv::test {

namespace {

class FakeEnumeration final : public FolderEnumeration {
 public:
  FakeEnumeration(FakeScanFileSystem& fs, std::wstring folder, FindSearch search, std::vector<FakeItem> items)
      : fs_(fs), folder_(std::move(folder)), search_(search) {
    items_.push_back(FakeItem{L".", kAttributeDirectory});
    items_.push_back(FakeItem{L"..", kAttributeDirectory});
    items_.insert(items_.end(), items.begin(), items.end());
    Load();
    // Counted after loading; the destructor undoes it. A scan that keeps a parent listing open
    // while it lists a child reaches a peak of 2.
    fs_.mostOpenAtOnce = std::max(fs_.mostOpenAtOnce, ++fs_.openEnumerations);
  }
  ~FakeEnumeration() override { --fs_.openEnumerations; }

  const FoundItem& Current() const override { return current_; }
  std::uint32_t Next() override {
    // Called with the position of the entry already current, so the hook sees 0 (".") before the
    // first fetch.
    if (fs_.beforeNext) fs_.beforeNext(folder_, position_);
    // A failure matches by folder, pass and position, and gives one code per call. The position
    // does not move, so after {5} scripted after entry 1, the first fetch returns 5 and the next
    // one returns the first real item.
    for (auto& failure : fs_.fetchFailures) {
      if (failure.folder == folder_ && failure.search == search_ && failure.afterEntry == position_ &&
          !failure.codes.empty()) {
        const std::uint32_t code = failure.codes.front();
        failure.codes.pop_front();
        return code;
      }
    }
    // At the last entry every further call returns the end code, and the position stays where it
    // is.
    if (position_ + 1 >= items_.size()) return kErrorNoMoreFiles;
    ++position_;
    Load();
    return 0;
  }

 private:
  void Load() {
    const FakeItem& item = items_[position_];
    current_ = FoundItem{.name = item.name,
                         .attributes = item.attributes,
                         .size = item.size,
                         .lastWriteTime = item.lastWriteTime,
                         .lastAccessTime = item.lastAccessTime};
  }

  FakeScanFileSystem& fs_;
  std::wstring folder_;
  FindSearch search_;
  std::vector<FakeItem> items_;
  std::size_t position_ = 0;
  FoundItem current_;
};

}  // namespace

std::unique_ptr<FolderEnumeration> FakeScanFileSystem::Open(const std::wstring& pattern, FindSearch search,
                                                            std::uint32_t& errorCode) {
  // The pattern is expected to end in the three characters "*.*", so the folder key keeps its
  // trailing backslash.
  const std::wstring folder = pattern.substr(0, pattern.size() - 3);  // without "*.*"
  opens.push_back(folder + (search == FindSearch::NameMatch ? L"|names" : L"|folders"));
  // operator[] adds an empty queue for any folder and pass that has no script, which then simply
  // opens normally.
  auto& failures = openFailures[{folder, search}];
  if (!failures.empty()) {
    errorCode = failures.front();
    failures.pop_front();
    return nullptr;
  }
  const auto found = folders.find(folder);
  if (found == folders.end()) {
    errorCode = 3;
    return nullptr;
  }
  errorCode = 0;
  // The enumeration gets its own copy of the entries, so changing `folders` during a scan does not
  // affect listings already open.
  return std::make_unique<FakeEnumeration>(*this, folder, search, found->second);
}

std::optional<double> FakeScanFileSystem::LocalDate(std::uint64_t fileTime) {
  // The fake date is the file time divided by ten, so a file time of 250 gives 25.0.
  if (fileTime == kUnconvertibleTime) return std::nullopt;
  return static_cast<double>(fileTime) / 10.0;
}

FileFacts FakeScanFileSystem::ReadFileFacts(const std::wstring& path) {
  singleReadLog.push_back(path);
  const auto found = singleReads.find(path);
  // An unlisted path gives default FileFacts; the folder read below gives -1.0 instead.
  return found == singleReads.end() ? FileFacts{} : found->second;
}

double FakeScanFileSystem::ReadDirLastAccessDate(const std::wstring& path) {
  singleReadLog.push_back(path);
  const auto found = dirReads.find(path);
  return found == dirReads.end() ? -1.0 : found->second;
}

}  // namespace mv::test
