#pragma once
// A file system for scan tests: folders are lists of entries in the order an
// enumeration returns them ("." and ".." first, as the system does), and
// failures are scripted per folder, pass and position.

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/fs/scan.h"

namespace mv::test {

struct FakeItem {
  std::wstring name;
  std::uint32_t attributes = 0;
  std::int64_t size = 0;
  std::uint64_t lastWriteTime = 0;
  std::uint64_t lastAccessTime = 0;
};

// A file time that the fake cannot convert to a date.
inline constexpr std::uint64_t kUnconvertibleTime = ~0ull;

class FakeScanFileSystem final : public ScanFileSystem {
 public:
  // Every folder path ends with a backslash; a folder not added fails to open with 3.
  std::map<std::wstring, std::vector<FakeItem>> folders;
  // Codes the opens of a folder's pass return, one per attempt, before it opens.
  std::map<std::pair<std::wstring, FindSearch>, std::deque<std::uint32_t>> openFailures;
  // Codes the fetches after entry `afterEntry` (0-based, "." included) of a pass return, one per attempt.
  struct FetchFailure {
    std::wstring folder;
    FindSearch search;
    std::size_t afterEntry;
    std::deque<std::uint32_t> codes;
  };
  std::vector<FetchFailure> fetchFailures;
  // Facts the single-item reads give, by full path.
  std::map<std::wstring, FileFacts> singleReads;
  std::map<std::wstring, double> dirReads;
  // Called before every fetch (to cancel at a chosen entry).
  std::function<void(const std::wstring& folder, std::size_t entry)> beforeNext;

  std::vector<std::wstring> opens;        // "folder|pass" of every open attempt
  std::vector<std::wstring> singleReadLog;
  int openEnumerations = 0;
  int mostOpenAtOnce = 0;

  std::unique_ptr<FolderEnumeration> Open(const std::wstring& pattern, FindSearch search, std::uint32_t& errorCode) override;
  std::optional<double> LocalDate(std::uint64_t fileTime) override;
  FileFacts ReadFileFacts(const std::wstring& path) override;
  double ReadDirLastAccessDate(const std::wstring& path) override;
  std::wstring ErrorMessage(std::uint32_t code) override { return L"message " + std::to_wstring(code); }
};

}  // namespace mv::test
