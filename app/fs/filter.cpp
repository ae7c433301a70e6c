/*
 * Decides whether a path is filtered out by include and exclude masks, using ASCII-folded
 * substring tests rather than full wildcard matching. FilterSet prepares each mask once into a
 * PreparedMask that records which patterns it holds, and IsFiltered sends folders and files to
 * separate rules. A file is filtered when no include mask matches or any exclude mask does, but a
 * literal include hit overrides exclusion. A folder is tested against tree and literal exclude
 * masks and, when asked, against folder include masks. AddSyncFilter appends a mask unless the
 * list already holds it, ignoring case.
 */
#include "app/fs/filter.h"

#include <algorithm>
#include <optional>

namespace mv {
namespace {

constexpr std::wstring_view kBackslashStar = L"\\*";
constexpr std::wstring_view kFolderFilesMarker = L"\\*.*";
constexpr std::wstring_view kNamePrefixMarker = L".*";
constexpr std::wstring_view kFolderExtMarker = L"\\*.";
constexpr std::wstring_view kExtMarker = L"*.";
constexpr std::wstring_view kAllFiles = L"*.*";

std::wstring FoldAscii(std::wstring_view text) {
  std::wstring out(text);
  for (wchar_t& c : out) {
    // Only ASCII A-Z are folded, so other letters still compare case-sensitively.
    if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c + (L'a' - L'A'));
  }
  return out;
}

bool Contains(std::wstring_view text, std::wstring_view part) { return text.find(part) != std::wstring_view::npos; }

// An empty needle occurs nowhere: an empty mask must match nothing.
bool Occurs(std::wstring_view needle, std::wstring_view haystack) {
  return !needle.empty() && Contains(haystack, needle);
}

// Every non-overlapping occurrence of `from`, left to right; an empty `from`
// replaces nothing.
std::wstring ReplaceAll(std::wstring_view text, std::wstring_view from, std::wstring_view to) {
  if (from.empty()) return std::wstring(text);
  std::wstring out;
  std::size_t pos = 0;
  // The search resumes after each hit, so matches never overlap: "aaa" with "aa" is replaced once.
  for (std::size_t hit; (hit = text.find(from, pos)) != std::wstring_view::npos; pos = hit + from.size()) {
    out.append(text.substr(pos, hit - pos)).append(to);
  }
  return out.append(text.substr(pos));
}

std::wstring_view AfterLastBackslash(std::wstring_view text) {
  const std::size_t slash = text.rfind(L'\\');
  return slash == std::wstring_view::npos ? text : text.substr(slash + 1);
}

// The last "." of the name and what follows; empty when the name has none.
std::wstring_view Extension(std::wstring_view name) {
  const std::size_t dot = name.rfind(L'.');
  return dot == std::wstring_view::npos ? std::wstring_view{} : name.substr(dot);
}

PreparedMask Prepare(std::wstring_view mask) {
  PreparedMask m;
  m.folded = FoldAscii(mask);
  const std::wstring_view f = m.folded;
  m.hasStar = Contains(f, L"*");
  m.folderFiles = Contains(f, kFolderFilesMarker);
  const std::size_t firstTreeMarker = f.find(kBackslashStar);
  // A mask is a tree only when its first "\*" ends it: "c:\data\*" is a tree with needle
  // "c:\data\", while "c:\*\x" is not.
  m.tree = firstTreeMarker != std::wstring_view::npos && firstTreeMarker + kBackslashStar.size() == f.size();
  if (m.tree) m.treeNeedle = f.substr(0, f.size() - 1);
  const std::size_t namePrefixAt = f.find(kNamePrefixMarker);
  m.namePrefix = namePrefixAt != std::wstring_view::npos;
  // The needle keeps the dot: "report.*" gives "report.".
  if (m.namePrefix) m.namePrefixNeedle = f.substr(0, namePrefixAt + 1);
  const std::size_t folderExtAt = f.find(kFolderExtMarker);
  // Name-prefix takes precedence, so a mask containing ".*" never gets the folder-extension parts.
  m.folderExt = !m.namePrefix && folderExtAt != std::wstring_view::npos;
  if (m.folderExt) {
    m.folderExtDir = f.substr(0, folderExtAt + 1);
    // For "c:\src\*.cpp" this gives the folder "c:\src\", the extension ".cpp" in Extension's
    // form, and namePart "*.cpp".
    m.folderExtExt = f.substr(folderExtAt + 2);
    m.namePart = AfterLastBackslash(f);
  }
  m.ext = f.starts_with(kExtMarker);
  return m;
}

std::vector<PreparedMask> PrepareAll(const std::vector<std::wstring>& masks) {
  std::vector<PreparedMask> prepared;
  prepared.reserve(masks.size());
  for (const std::wstring& mask : masks) prepared.push_back(Prepare(mask));
  return prepared;
}

// One file path, folded, with the parts the file tests need. The name
// replacement of the FolderFiles test is the same for every mask, so it is
// built once, on first use.
class FoldedFile {
 public:
  explicit FoldedFile(std::wstring_view path)
      : path_(FoldAscii(path)), name_(AfterLastBackslash(path_)), ext_(Extension(name_)) {}
  // The views point into path_, so the object stays where it was made.
  FoldedFile(const FoldedFile&) = delete;
  FoldedFile& operator=(const FoldedFile&) = delete;

  const std::wstring& Path() const { return path_; }
  std::wstring_view Name() const { return name_; }
  std::wstring_view Ext() const { return ext_; }
  // Every occurrence of the name is replaced by "*.*" in the path, so "c:\a\x.txt" becomes
  // "c:\a\*.*". It is built once and cached.
  const std::wstring& NameAsAllFiles() {
    if (!nameAsAllFiles_) nameAsAllFiles_ = ReplaceAll(path_, name_, kAllFiles);
    return *nameAsAllFiles_;
  }

 private:
  std::wstring path_;
  std::wstring_view name_;
  std::wstring_view ext_;
  std::optional<std::wstring> nameAsAllFiles_;
};

bool LiteralMatches(const PreparedMask& m, std::wstring_view path) { return !m.hasStar && Occurs(m.folded, path); }

bool TreeMatches(const PreparedMask& m, std::wstring_view path) { return m.tree && Occurs(m.treeNeedle, path); }

bool FolderExtMatches(const PreparedMask& m, const FoldedFile& file) {
  return Occurs(m.folderExtDir, file.Path()) && file.Ext() == m.folderExtExt &&
         Occurs(ReplaceAll(m.folded, m.namePart, file.Name()), file.Path());
}

// The wildcard tests of a file, in their fixed order: folder masks, then name
// masks, then the extension mask. Any match decides.
bool FileWildcardMatches(const PreparedMask& m, FoldedFile& file) {
  if (m.folderFiles) {
    if (Occurs(m.folded, file.NameAsAllFiles())) return true;
  } else if (TreeMatches(m, file.Path())) {
    return true;
  }
  if (m.namePrefix) {
    if (Occurs(m.namePrefixNeedle, file.Path())) return true;
  } else if (m.folderExt && FolderExtMatches(m, file)) {
    return true;
  }
  // Skips the leading "*", so "*.txt" compares ".txt" exactly with the file's last extension.
  return m.ext && file.Ext() == std::wstring_view(m.folded).substr(1);
}

bool FileIsFiltered(std::wstring_view Path, const FilterSet& filters) {
  // Everything included and nothing excluded: the common job needs no folded path.
  if (filters.IncludesAll() && filters.Exclude().empty()) return false;
  FoldedFile file(Path);
  const auto literalHit = [&](const PreparedMask& m) { return LiteralMatches(m, file.Path()); };
  // A literal include hit returns before exclusions are checked, so no exclude mask can filter
  // that file.
  if (std::ranges::any_of(filters.Include(), literalHit)) return false;
  const bool included = filters.IncludesAll() || std::ranges::any_of(filters.Include(), [&](const PreparedMask& m) {
                          return FileWildcardMatches(m, file);
                        });
  if (!included) return true;
  // Exclude masks use both the literal and the wildcard tests; any hit filters the file.
  return std::ranges::any_of(filters.Exclude(),
                             [&](const PreparedMask& m) { return literalHit(m) || FileWildcardMatches(m, file); });
}

bool FolderIsFiltered(std::wstring_view Path, const FilterSet& filters, IncludeCheck checkInclude) {
  // Include masks decide for folders only when the caller asks and the set does not include
  // everything.
  const bool includeDecides = checkInclude == IncludeCheck::Check && !filters.IncludesAll();
  if (!includeDecides && filters.Exclude().empty()) return false;
  const std::wstring path = FoldAscii(Path);
  if (std::ranges::any_of(filters.Exclude(), [&](const PreparedMask& m) {
        // Folders face only tree and literal exclude masks; name and extension masks never filter
        // a folder.
        return m.tree ? TreeMatches(m, path) : LiteralMatches(m, path);
      }))
    return true;
  if (!includeDecides) return false;
  // Appending "*.*" lets folder-files masks match by substring: the folder "c:\data\" becomes
  // "c:\data\*.*".
  const std::wstring pathAsAllFiles = path + std::wstring(kAllFiles);
  // The folder is filtered only when no folder-files or tree include mask matches it.
  return std::ranges::none_of(filters.Include(), [&](const PreparedMask& m) {
    return m.folderFiles ? Occurs(m.folded, pathAsAllFiles) : TreeMatches(m, path);
  });
}

}  // namespace

FilterSet::FilterSet(const std::vector<std::wstring>& FilterInclude, const std::vector<std::wstring>& FilterExclude)
    : include_(PrepareAll(FilterInclude)),
      exclude_(PrepareAll(FilterExclude)),
      includesAll_(std::ranges::any_of(FilterInclude, [](const std::wstring& mask) {
        // The comparison uses the raw mask and is exact, so only the texts "*.*" and "*" make the
        // set include everything.
        return mask == kAllFiles || mask == L"*";
      })) {}

bool IsFiltered(std::wstring_view Path, const FilterSet& filters, FilterItem item, IncludeCheck checkInclude) {
  return item == FilterItem::Folder ? FolderIsFiltered(Path, filters, checkInclude) : FileIsFiltered(Path, filters);
}

bool IsFiltered(std::wstring_view Path, const std::vector<std::wstring>& FilterInclude,
                const std::vector<std::wstring>& FilterExclude, FilterItem item, IncludeCheck checkInclude) {
  // This overload prepares both mask lists anew on every call.
  return IsFiltered(Path, FilterSet(FilterInclude, FilterExclude), item, checkInclude);
}

bool AddSyncFilter(SyncFilterLists& lists, int shownTabIndex, const std::wstring& FilterStr) {
  if (FilterStr.empty()) return false;
  // Tab index 0 selects the include list, and any other index selects the exclude list.
  std::vector<std::wstring>& shown = shownTabIndex == 0 ? lists.include : lists.exclude;
  const std::wstring folded = FoldAscii(FilterStr);
  // Duplicates are found ignoring ASCII case, but the new mask is stored as typed.
  if (std::ranges::any_of(shown, [&](const std::wstring& item) { return FoldAscii(item) == folded; })) return false;
  shown.push_back(FilterStr);
  return true;
}

}  // namespace mv
