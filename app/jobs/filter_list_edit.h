#pragma once
// The rules of the wizard's filter page on its two lists: which entries its
// commands add and when an entry counts as already listed, the entries made
// from a picked file or folder, and what removing or editing an entry leaves.
// The page shows the lists; these functions decide what they hold.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "app/fs/filter.h"
#include "app/jobs/job_filters.h"
#include "common/language.h"

namespace mv {

// The list an add command of the page goes to: the one of the tab shown.
inline constexpr int kIncludeTab = 0;
inline constexpr int kExcludeTab = 1;

// When an added entry counts as already listed: the picked file and folder
// entries only when the same text is there, every other entry also when it
// differs in the letter case of A-Z only.
enum class DuplicateTest { Exact, IgnoreCase };

inline constexpr wchar_t kRecycleBinMask[] = L"\\$Recycle.Bin\\*";
// The files of the system's virtual memory, one entry each.
inline constexpr const wchar_t* kVirtualMemoryMasks[] = {L"\\hiberfil.sys", L"\\pagefile.sys", L"\\swapfile.sys"};

// Appends `entry` to the list of the shown tab unless it is empty or the
// list already holds it by `test`. True when it was added.
bool AddFilterEntry(SyncFilterLists& lists, int shownTabIndex, const std::wstring& entry, DuplicateTest test);

// The mask for a temp folder (a path with or without trailing backslash):
// the folder, a backslash and "*". Nothing for an empty folder, which the
// temp-folder look-ups give when the folder does not exist.
std::optional<std::wstring> TempFolderMask(const std::wstring& folder);

enum class PickedItem { File, Folder };

// The entry for a file or folder the user picked: its path from the trailing
// backslash of Folder 1, or else of Folder 2, on, when it lies inside that
// folder (letter case ignored; the plain and the extended path forms both
// count, so a job with long paths accepts the plain path a dialog gives). A
// folder's entry ends with "\*". Nothing when it lies inside neither folder.
std::optional<std::wstring> PickedFilterEntry(PickedItem item, const std::wstring& path, const std::wstring& folder1,
                                              const std::wstring& folder2);

// The warning that refuses a pick outside both job folders: two message
// texts on two lines.
std::wstring OutsideJobFoldersWarning(const LangStrings& strings, PickedItem item);

// Removes the entries at `indices` (any order; out-of-range ones are
// ignored). An include list left empty gets "*.*" again.
void RemoveFilterEntries(std::vector<std::wstring>& entries, FilterList list, const std::vector<std::size_t>& indices);

// Replaces the entry at `index` by the text the user typed in its place. An
// entry edited to nothing is removed, except the only entry of the include
// list, which becomes "*.*".
void EditFilterEntry(std::vector<std::wstring>& entries, FilterList list, std::size_t index, const std::wstring& text);

}  // namespace mv
