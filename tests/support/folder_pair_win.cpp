/*
 * Snapshots, edits and restores real folder trees for scenario tests. ReadInto walks a tree
 * recursively, keeping each file's bytes, time and attributes and each folder's times. A folder
 * that is a reparse point is marked as a link but is still walked. WriteVersion is the one file
 * writer, shared by edits, restores and PutFileBack; it sets all three file times and then the
 * kept attributes. RestoreTree empties the folder, makes folders and links in path order, writes
 * the files, and sets folder times last, because writing files moves them.
 */
#include "tests/support/folder_pair_win.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "app/fs/file_time_win.h"
#include "common/handles_win.h"
#include "tests/support/file_bytes_win.h"
#include "tests/support/unix_link_win.h"

namespace mv::test {

namespace {

// Splits the 64-bit value into its low and high halves, so 0x0000000100000002 becomes low 2, high
// 1.
FILETIME ToFileTime(std::uint64_t value) {
  return FILETIME{static_cast<DWORD>(value & 0xFFFFFFFFu), static_cast<DWORD>(value >> 32)};
}

// `relative` is empty or ends in a backslash; snapshot keys are relative paths without a trailing
// backslash.
void ReadInto(const std::wstring& root, const std::wstring& relative, TreeSnapshot& tree) {
  WIN32_FIND_DATAW data{};
  UniqueFindHandle find(FindFirstFileW((root + relative + L"*").c_str(), &data));
  if (!find) return;
  std::vector<std::wstring> subfolders;
  do {
    const std::wstring name = data.cFileName;
    if (name == L"." || name == L"..") continue;
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      tree.folders[relative + name] = {FileTimeValue(data.ftLastWriteTime), FileTimeValue(data.ftLastAccessTime),
                                       data.dwFileAttributes};
      // A linked folder is recorded as a link and still walked, so what lies behind it appears
      // under the link's path.
      if (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) tree.links.insert(relative + name);
      subfolders.push_back(relative + name + L"\\");
    } else {
      tree.files[relative + name] = {ReadFileBytes(root + relative + name), FileTimeValue(data.ftLastWriteTime),
                                     data.dwFileAttributes};
    }
  } while (FindNextFileW(find.Get(), &data));
  // The handle is closed before recursing, so open find handles do not pile up with depth.
  find.Reset();
  for (const auto& subfolder : subfolders) ReadInto(root, subfolder, tree);
}

void MakeFolders(const std::wstring& root, const std::wstring& relativeFile) {
  // Return values are ignored, so folders that already exist do no harm.
  for (const auto& folder : ParentFolders(relativeFile)) CreateDirectoryW((root + folder).c_str(), nullptr);
}

// The attributes a written file takes from its version: hidden, and the
// archive bit (which Wine cannot clear, so that there every file keeps it).
constexpr DWORD kWrittenAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE;

void WriteVersion(const std::wstring& path, const std::string& bytes, std::uint64_t writeTime,
                  std::uint32_t attributes = FILE_ATTRIBUTE_ARCHIVE) {
  // Clearing the attributes first lets CREATE_ALWAYS replace a hidden or read-only file.
  SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  UniqueFileHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                    nullptr));
  ASSERT_TRUE(file.Valid()) << "cannot write " << std::string(path.begin(), path.end()) << ": " << GetLastError();
  DWORD written = 0;
  ASSERT_TRUE(WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
  const FILETIME time = ToFileTime(writeTime);
  // Creation, last-access and last-write times all get the version's time, through the still-open
  // handle.
  ASSERT_TRUE(SetFileTime(file.Get(), &time, &time, &time)) << GetLastError();
  // The handle is closed before the attributes are set.
  file.Reset();
  // Only the hidden and archive bits are kept: read-only plus archive becomes archive, and 0
  // becomes FILE_ATTRIBUTE_NORMAL, the value that stands for no attributes.
  const DWORD wanted = attributes & kWrittenAttributes;
  ASSERT_TRUE(SetFileAttributesW(path.c_str(), wanted ? wanted : FILE_ATTRIBUTE_NORMAL)) << GetLastError();
}

void SetFolderTimes(const std::wstring& path, const FolderTimes& times) {
  // FILE_FLAG_BACKUP_SEMANTICS is what lets CreateFileW open a folder handle.
  UniqueFileHandle folder(CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  ASSERT_TRUE(folder.Valid()) << GetLastError();
  const FILETIME write = ToFileTime(times.writeTime);
  const FILETIME access = ToFileTime(times.accessTime);
  // The creation time is passed as null and stays as it is.
  ASSERT_TRUE(SetFileTime(folder.Get(), nullptr, &access, &write)) << GetLastError();
}

// Removes everything inside `folder` (which ends in a backslash), keeping the
// folder. A link in it is removed without following it.
void EmptyFolder(const std::wstring& folder) {
  WIN32_FIND_DATAW data{};
  UniqueFindHandle find(FindFirstFileW((folder + L"*").c_str(), &data));
  if (!find) return;
  std::vector<std::wstring> subfolders;
  bool linksRemoved = false;
  do {
    const std::wstring name = data.cFileName;
    if (name == L"." || name == L"..") continue;
    if (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
      // RemoveUnixLinksBelow runs at most once per folder, on the first link found; that link and
      // any later ones in the listing are neither deleted here nor walked into.
      if (!linksRemoved) RemoveUnixLinksBelow(folder);
      linksRemoved = true;
      continue;
    }
    const std::wstring path = folder + name;
    // Clearing the attributes lets read-only files and folders be deleted.
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      subfolders.push_back(path);
    } else {
      EXPECT_TRUE(DeleteFileW(path.c_str())) << GetLastError();
    }
  } while (FindNextFileW(find.Get(), &data));
  find.Reset();
  // Subfolders are emptied and removed only after the listing handle is closed.
  for (const auto& subfolder : subfolders) {
    EmptyFolder(subfolder + L"\\");
    EXPECT_TRUE(RemoveDirectoryW(subfolder.c_str())) << GetLastError();
  }
}

}  // namespace

TreeSnapshot ReadTree(const std::wstring& folder) {
  TreeSnapshot tree;
  ReadInto(folder, L"", tree);
  return tree;
}

PairSnapshot ReadPair(const std::wstring& folder1, const std::wstring& folder2) {
  return {ReadTree(folder1), ReadTree(folder2)};
}

void ApplyEdit(const std::wstring& folder1, const std::wstring& folder2, const UserEdit& edit) {
  // Side::One picks folder1; any other side picks folder2.
  const std::wstring root = edit.side == Side::One ? folder1 : folder2;
  const std::wstring path = root + edit.path;
  switch (edit.kind) {
    case EditKind::WriteFile:
      MakeFolders(root, edit.path);
      WriteVersion(path, edit.version.bytes, edit.version.writeTime, edit.version.attributes);
      break;
    case EditKind::EraseFile:
      SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
      EXPECT_TRUE(DeleteFileW(path.c_str())) << GetLastError();
      break;
    case EditKind::MakeFolder:
      MakeFolders(root, edit.path + L"\\");
      break;
    case EditKind::RemoveFolder:
      // A folder must be empty before RemoveDirectoryW can remove it.
      EmptyFolder(path + L"\\");
      EXPECT_TRUE(RemoveDirectoryW(path.c_str())) << GetLastError();
      break;
  }
}

void RestoreTree(const std::wstring& folder, const TreeSnapshot& tree, const FolderLinks& links) {
  // `folder` must end in a backslash, since paths are joined to it directly.
  EmptyFolder(folder);
  // In path order a link comes before what lies behind it, which is then
  // made through it.
  for (const auto& [path, times] : tree.folders) {
    if (!tree.links.contains(path)) {
      // An ASSERT failure returns from RestoreTree, leaving the tree partly restored.
      ASSERT_TRUE(CreateDirectoryW((folder + path).c_str(), nullptr)) << GetLastError();
      continue;
    }
    const auto target = links.find(path);
    ASSERT_NE(target, links.end()) << "no target for a link";
    ASSERT_TRUE(MakeUnixFolderLink(folder + path, target->second));
    // The link's target may still hold older content, so it is emptied through the link; the
    // snapshot's files behind the link are then written through it.
    EmptyFolder(folder + path + L"\\");
  }
  for (const auto& [path, version] : tree.files) {
    // Files come after all folders exist, because WriteVersion does not create parent folders.
    WriteVersion(folder + path, version.bytes, version.writeTime, version.attributes);
  }
  // Writing a file moves its folder's times, so the folders come last, deepest first.
  for (auto it = tree.folders.rbegin(); it != tree.folders.rend(); ++it) SetFolderTimes(folder + it->first, it->second);
}

std::optional<SavedFile> SaveFileAside(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  // A missing file gives nullopt, so PutFileBack deletes whatever a test left there.
  if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
  return SavedFile{ReadFileBytes(path), FileTimeValue(data.ftLastWriteTime)};
}

void PutFileBack(const std::wstring& path, const std::optional<SavedFile>& saved) {
  if (!saved) {
    // The result is ignored, so a file that is already gone is fine.
    DeleteFileW(path.c_str());
    return;
  }
  // The default archive attribute is used, so the saved file's own attributes are not brought
  // back; all three times get the saved last-write time.
  WriteVersion(path, saved->bytes, saved->writeTime);
}

}  // namespace mv::test
