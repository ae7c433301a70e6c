#pragma once
// What a scan of one job folder learned besides the folder's content: the
// folders whose listing failed, and the links (reparse points) it entered.
// Keys are paths relative to the job folder, folders ending with a backslash;
// the job folder itself is the empty key.
//
// A folder that could not be listed is unknown for the run: nothing in it is
// copied, deleted or recorded as gone, since its absent files may well exist.
// A link is entered like a folder, but a deletion never reaches behind it.

#include <cstddef>
#include <string_view>

#include "app/fs/sync_lists.h"

namespace mv {

class FolderMarks {
 public:
  void MarkUnknown(std::wstring_view folderKey);
  void MarkLink(std::wstring_view folderKey);

  bool AnyUnknown() const { return !unknown_.Empty(); }

  // `key` (a file or a folder) is an unknown folder or lies below one.
  bool InUnknown(std::wstring_view key) const;
  // The folder `folderKey` holds an unknown folder (at any depth).
  bool HoldsUnknown(std::wstring_view folderKey) const;
  // `key` lies below a link, so deleting it would act behind the link. A
  // link itself does not lie below itself.
  bool BehindLink(std::wstring_view key) const;
  bool IsLink(std::wstring_view folderKey) const { return links_.Contains(folderKey); }

 private:
  SyncList<bool> unknown_;
  SyncList<bool> links_;
};

// The marks of both job folders.
struct JobFolderMarks {
  FolderMarks one;
  FolderMarks two;

  // Unknown on either side: the item is left alone on both.
  bool InUnknown(std::wstring_view key) const { return one.InUnknown(key) || two.InUnknown(key); }
  bool HoldsUnknown(std::wstring_view folderKey) const {
    return one.HoldsUnknown(folderKey) || two.HoldsUnknown(folderKey);
  }
};

}  // namespace mv
