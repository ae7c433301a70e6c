#pragma once
// The preview's three lists as a window-free model: every folder to create,
// file to copy and file or folder to delete that a planned run found, each an
// entry with a check box and possibly one detail row. The preview panel shows
// this model and changes its check states; the run carries out the checked
// entries afterwards.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mv {

enum class PreviewList { New = 0, Edit = 1, Delete = 2 };
inline constexpr int kPreviewListCount = 3;

enum class PreviewEntryKind { FolderToCreate, FileToCopy, FileToDelete, FolderToRemove };

// A file as the plan saw it. A file entry is carried out only while its
// files still are as planned: what changed during the wait was not chosen.
struct PlannedFile {
  bool found = false;
  std::int64_t size = -1;
  double date = -1.0;  // last-write time, local OLE date
  bool operator==(const PlannedFile&) const = default;
};

// The files a file entry was planned from: source and target of a copy, or
// the file to delete (as `target`).
struct PlannedFiles {
  PlannedFile source;
  PlannedFile target;
};

struct PreviewEntry {
  PreviewEntryKind kind = PreviewEntryKind::FileToCopy;
  std::wstring text;    // target path (new, edit) or the path to delete; folders end with a backslash
  std::wstring source;  // the "Quelle" column: the source path; empty in the delete list
  int tag = 1;          // the job folder (1 or 2) in which the entry acts
  bool checked = true;
  bool hasDetail = false;
  std::wstring detailText;    // the detail row's first column
  std::wstring detailSource;  // the detail row's second column
  std::optional<PlannedFiles> planned;  // file entries of a run's plan
};

class PreviewLists {
 public:
  // Empties all three lists and sets every count to 0.
  void Clear();

  void AddFolderToCreate(const std::wstring& target, const std::wstring& source, int tag);
  // A file to copy goes to the edit list when its target exists, else to the
  // new list; `targetDetail` is the target's time stamp and size (empty when
  // it is missing), `sourceDetail` the source's.
  void AddFileToCopy(const std::wstring& target, const std::wstring& source, int tag, bool targetExists,
                     const std::wstring& targetDetail, const std::wstring& sourceDetail,
                     std::optional<PlannedFiles> planned = std::nullopt);
  void AddFileToDelete(const std::wstring& path, int tag, const std::wstring& detail,
                       std::optional<PlannedFiles> planned = std::nullopt);
  void AddFolderToRemove(const std::wstring& path, int tag);

  const std::vector<PreviewEntry>& Entries(PreviewList list) const;
  // Sorts each list by its row texts (a detail row stays with its entry).
  void SortByText();

  // Checking or unchecking a file entry moves CheckedCount by one; folder
  // entries leave it alone. Setting the state an entry already has changes
  // nothing.
  void SetChecked(PreviewList list, std::size_t index, bool checked);
  void SetAllChecked(PreviewList list, bool checked);
  void InvertChecks(PreviewList list);

  int Count(PreviewList list) const;  // PreviewNew, PreviewEdit, PreviewDelete
  // Rows of all three lists, detail rows included (the execution's total bar).
  std::size_t RowCount() const;
  // Checked file entries not yet carried out.
  double CheckedCount() const { return checkedCount_; }
  // A checked file entry was carried out.
  void FileEntryDone() { checkedCount_ -= 1; }

 private:
  // Adds a checked entry; a file entry counts as checked.
  void Add(PreviewList list, PreviewEntry entry);

  std::vector<PreviewEntry> lists_[kPreviewListCount];
  double checkedCount_ = 0;
};

// An entry whose text ends with a backslash is a folder.
bool IsFolderEntryText(const std::wstring& text);

}  // namespace mv
