#include "app/fs/folder_marks.h"

namespace mv {

namespace {

// Calls `visit` with every folder key that holds `key`, the job folder's
// empty key first, ending with `key` itself when it is a folder key, until
// `visit` returns true. True when it did.
template <class Visit>
bool AnyEnclosingFolder(std::wstring_view key, const Visit& visit) {
  if (visit(std::wstring_view())) return true;
  for (std::size_t slash = key.find(L'\\'); slash != std::wstring_view::npos; slash = key.find(L'\\', slash + 1)) {
    if (visit(key.substr(0, slash + 1))) return true;
  }
  return false;
}

}  // namespace

void FolderMarks::MarkUnknown(std::wstring_view folderKey) { unknown_.Add(folderKey); }

void FolderMarks::MarkLink(std::wstring_view folderKey) { links_.Add(folderKey); }

bool FolderMarks::InUnknown(std::wstring_view key) const {
  if (unknown_.Empty()) return false;
  return AnyEnclosingFolder(key, [this](std::wstring_view folder) { return unknown_.Contains(folder); });
}

bool FolderMarks::HoldsUnknown(std::wstring_view folderKey) const {
  for (std::size_t i = 0; i < unknown_.Count(); ++i) {
    const std::wstring_view unknown = unknown_.At(i).key;
    if (unknown.size() >= folderKey.size() && SyncKeyEqual(unknown.substr(0, folderKey.size()), folderKey)) {
      return true;
    }
  }
  return false;
}

bool FolderMarks::BehindLink(std::wstring_view key) const {
  if (links_.Empty()) return false;
  return AnyEnclosingFolder(key, [this, key](std::wstring_view folder) {
    return folder.size() < key.size() && links_.Contains(folder);
  });
}

}  // namespace mv
