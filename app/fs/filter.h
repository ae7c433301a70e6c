#pragma once
// Filter masks of a job and the test whether a scanned item is left out.
//
// Masks are not general wildcards: a mask is recognised by a few marker texts
// ("\*", "\*.*", ".*", "\*.", "*." and "*") and each test is a plain substring
// search in the item's full path. Path and masks are compared after folding the
// ASCII letters A-Z to lower case; other letters keep their case.
//
//   Literal      no "*" in the mask               mask occurs in the path
//   Tree         mask's first "\*" ends the mask   mask without its final "*" occurs
//   FolderFiles  mask holds "\*.*"                 file: mask occurs in the path with every
//                                                  occurrence of the file name replaced by
//                                                  "*.*"; folder: mask occurs in path + "*.*"
//   NamePrefix   mask holds ".*"                   mask up to the "." of its first ".*" occurs
//   FolderExt    mask holds "\*." and no ".*"      folder part occurs, extensions agree and the
//                                                  mask with its name part replaced by the
//                                                  file's name occurs
//   Ext          mask starts with "*."             file's extension equals the mask minus "*"
//
// An empty text never occurs anywhere, so an empty mask matches nothing.

#include <string>
#include <string_view>
#include <vector>

namespace mv {

enum class FilterItem { File, Folder };
// Whether a folder must also pass the include list (to get a key of its own)
// or only the exclude list (to be entered). Files always consult both lists.
enum class IncludeCheck { Check, Skip };

// One mask, folded and taken apart once so that the per-item test only searches.
struct PreparedMask {
  std::wstring folded;
  bool hasStar = false;
  bool folderFiles = false;      // holds "\*.*"
  bool tree = false;             // first "\*" is the last two characters
  bool namePrefix = false;       // holds ".*"
  bool folderExt = false;        // holds "\*." and no ".*"
  bool ext = false;              // starts with "*."
  std::wstring treeNeedle;       // mask without its final "*"
  std::wstring namePrefixNeedle; // mask up to and including the "." of its first ".*"
  std::wstring folderExtDir;     // mask up to and including the "\" of its first "\*."
  std::wstring folderExtExt;     // from the "." after that "*" to the end
  std::wstring namePart;         // text after the mask's last backslash
};

// A job's include and exclude lists, prepared once per scan. The tests give
// the same answers as on the plain lists, in the same order.
class FilterSet {
 public:
  // No lists: nothing is included.
  FilterSet() = default;
  FilterSet(const std::vector<std::wstring>& FilterInclude, const std::vector<std::wstring>& FilterExclude);

  const std::vector<PreparedMask>& Include() const { return include_; }
  const std::vector<PreparedMask>& Exclude() const { return exclude_; }
  // The include list holds the exact mask "*.*" or "*".
  bool IncludesAll() const { return includesAll_; }

 private:
  std::vector<PreparedMask> include_;
  std::vector<PreparedMask> exclude_;
  bool includesAll_ = false;
};

// True when the item is to be left out of the scan. Path is the item's full
// path as the scan builds it; a folder's path ends with a backslash.
//   File:                    literal include masks pass the file at once; else it
//                            must match an include mask and no exclude mask.
//   Folder, IncludeCheck::Skip:  left out when an exclude Tree or Literal mask
//                            matches (decides whether the scan enters it).
//   Folder, IncludeCheck::Check: also left out unless the include list takes
//                            everything or an include FolderFiles or Tree mask
//                            matches (decides whether it gets a key).
bool IsFiltered(std::wstring_view Path, const FilterSet& filters, FilterItem item, IncludeCheck checkInclude);
// The same on the plain lists, preparing them for this one call.
bool IsFiltered(std::wstring_view Path, const std::vector<std::wstring>& FilterInclude,
                const std::vector<std::wstring>& FilterExclude, FilterItem item, IncludeCheck checkInclude);

// The masks the wizard's filter page shows: tab 0 ("Einschließen") shows the
// include list, every other tab the exclude list.
struct SyncFilterLists {
  std::vector<std::wstring> include;
  std::vector<std::wstring> exclude;
};

// Appends FilterStr to the list of the shown tab unless that list already
// holds the same text (ASCII letters compared without case) or FilterStr is
// empty. True when it was added.
bool AddSyncFilter(SyncFilterLists& lists, int shownTabIndex, const std::wstring& FilterStr);

}  // namespace mv
