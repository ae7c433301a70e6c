#pragma once
// Whether the two folders of a job lie inside each other. A mirror between a
// folder and one of its own subfolders deletes its own source or copies into
// itself on every run, so such a pair is never synchronised (the run refuses
// it at its start) and is not to be saved as a job.
//
// The folders are compared as Windows resolves them: without regard to letter
// case, "/" taken as "\", with the trailing backslash the run adds, and with
// the extended-length forms (\\?\C:\a, \\?\UNC\srv\s\a) taken as their plain
// forms. Nothing is looked up on disk: two names of one folder through a
// mapped drive and its share are not recognised.

#include <string_view>

namespace mv {

enum class FolderNesting { Apart, Same, FirstInsideSecond, SecondInsideFirst };

// Apart when either folder is empty (there is nothing to compare yet).
FolderNesting CompareJobFolders(std::wstring_view folder1, std::wstring_view folder2);

}  // namespace mv
