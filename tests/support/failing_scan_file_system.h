#pragma once
// A scan file system that lists through another one, except for chosen
// folders, whose listing fails with a chosen system error code (as a folder
// without read access does).

#include <map>
#include <memory>
#include <string>

#include "app/fs/scan.h"
#include "app/fs/sync_lists.h"

namespace mv::test {

class FailingScanFileSystem final : public ScanFileSystem {
 public:
  explicit FailingScanFileSystem(ScanFileSystem& inner) : inner_(inner) {}

  // Listing `folder` (a full path ending with a backslash) fails with `code`.
  void FailListing(const std::wstring& folder, std::uint32_t code) { failing_[folder] = code; }
  void Clear() { failing_.clear(); }

  std::unique_ptr<FolderEnumeration> Open(const std::wstring& pattern, FindSearch search,
                                          std::uint32_t& errorCode) override {
    for (const auto& [folder, code] : failing_) {
      if (pattern.size() == folder.size() + 3 && SyncKeyEqual(std::wstring_view(pattern).substr(0, folder.size()), folder)) {
        errorCode = code;
        return nullptr;
      }
    }
    return inner_.Open(pattern, search, errorCode);
  }
  std::optional<double> LocalDate(std::uint64_t fileTime) override { return inner_.LocalDate(fileTime); }
  FileFacts ReadFileFacts(const std::wstring& path) override { return inner_.ReadFileFacts(path); }
  double ReadDirLastAccessDate(const std::wstring& path) override { return inner_.ReadDirLastAccessDate(path); }
  std::wstring ErrorMessage(std::uint32_t code) override { return inner_.ErrorMessage(code); }

 private:
  ScanFileSystem& inner_;
  std::map<std::wstring, std::uint32_t> failing_;
};

}  // namespace mv::test
