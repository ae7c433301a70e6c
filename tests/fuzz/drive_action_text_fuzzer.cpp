// The "File" texts of a job's drive actions, which the registry holds and
// anyone may have edited, and the volume root of a job folder.

#include <algorithm>
#include <bit>

#include "app/fs/drive_action_text.h"
#include "common/path_text.h"
#include "tests/fuzz/fuzz_check.h"

using mv::fuzz::Check;

namespace {

// Every nonempty text must parse as a mapping, so the parser has no way to reject a text; the
// drive name is the first character plus a colon, or empty for an empty text.
void CheckMappingText(const std::wstring& file) {
  const std::optional<mv::DriveMappingTarget> target = mv::ParseMappingFileText(file);
  Check(target.has_value() == !file.empty(), "every text but the empty one names a mapping");
  Check(mv::DriveNameOfFileText(file) == (file.empty() ? L"" : file.substr(0, 1) + L":"),
        "the drive name is the first character and a colon");
  if (!target) return;
  Check(target->Drive == mv::DriveNameOfFileText(file), "a mapping's drive is the text's drive name");
  // "X: (" and the closing last character take five characters, so Z: (\\nas), ten characters
  // long, allows a remote path of at most five; a text shorter than five allows only an empty one.
  Check(target->RemotePath.size() + 5 <= std::max<std::size_t>(file.size(), 5),
        "the remote path lies between \"X: (\" and the last character");

  // The editor's writer and the run's reader agree on every letter and path.
  const std::wstring path = file.substr(1);
  // file[0] exists because the empty text returned above; the rest of the text, whatever it holds,
  // is written as the path and must read back without a trailing backslash.
  const std::optional<mv::DriveMappingTarget> written = mv::ParseMappingFileText(mv::MappingFileText(file[0], path));
  Check(written && written->Drive == file.substr(0, 1) + L":" && written->RemotePath == mv::WithoutTrailingBackslash(path),
        "a written mapping reads back");
}

void CheckVolumeRoot(const std::wstring& path) {
  const std::wstring root = mv::VolumeQueryRoot(path);
  Check(path.starts_with(root), "the volume root starts the path");
  if (!path.starts_with(L"\\\\")) {
    // substr gives the whole path when it is shorter than three characters, so E: has the root E:.
    Check(root == path.substr(0, 3), "a drive path's root is its first three characters");
    return;
  }
  const auto backslashes = std::count(root.begin(), root.end(), L'\\');
  Check(root == path ? backslashes <= 4 : (backslashes == 4 && root.back() == L'\\'),
        "a network path's root ends at its fourth backslash");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size >= 4) {
    std::uint32_t mask = 0;
    // The first four bytes form the mask, the first byte highest; only the low 26 bits, one per
    // letter A to Z, count as drives.
    for (std::size_t i = 0; i < 4; ++i) mask = (mask << 8) | data[i];
    const std::vector<std::wstring> letters = mv::DriveLettersOfMask(mask);
    Check(letters.size() == static_cast<std::size_t>(std::popcount(mask & 0x3FFFFFFu)), "one drive per bit A..Z");
    Check(std::is_sorted(letters.begin(), letters.end()), "drives come in letter order");
  }
  const std::optional<std::wstring> text = mv::fuzz::TextOf(data, size);
  if (!text) return 0;
  CheckMappingText(*text);
  CheckVolumeRoot(*text);
  return 0;
}
