/*
 * Exercises the drive helpers against the running system. It covers the drive-letter list while a
 * DOS device is defined and removed, file-system names for plain, extended and UNC paths, and the
 * refusal to eject a fixed disk. It also covers failing network mappings and the exact code-page
 * conversion and encoding of stored drive passwords. Tests that need a spare letter take one from
 * FreeDriveLetter, and some expectations are checked only under Wine.
 */
#include "app/fs/drives_win.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>

#include "app/fs/coder.h"
#include "app/run/drive_action_run.h"
#include "common/ansi_codec_win.h"
#include "tests/support/wine_win.h"

namespace mv::test {
namespace {

bool Contains(const std::vector<std::wstring>& list, const std::wstring& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// A drive letter no drive uses now; nothing when all are taken.
std::optional<wchar_t> FreeDriveLetter() {
  // GetLogicalDrives sets bit 0 for A, bit 1 for B and so on, so Q is tested at bit 16.
  const DWORD used = GetLogicalDrives();
  // Only Q to Y are offered; A to P and Z are never returned.
  for (wchar_t letter = L'Q'; letter <= L'Y'; ++letter) {
    if (!(used & (1u << (letter - L'A')))) return letter;
  }
  return std::nullopt;
}

TEST(GetDriveLetters, SeesADefinedLetterComeAndGo) {
  const auto letter = FreeDriveLetter();
  ASSERT_TRUE(letter.has_value());
  // The name has no trailing backslash, the same form DefineDosDeviceW takes and the list returns
  // ("C:").
  const std::wstring name = std::wstring(1, *letter) + L":";
  const auto before = GetDriveLetters();
  EXPECT_TRUE(Contains(before, L"C:"));
  EXPECT_FALSE(Contains(before, name));
  EXPECT_TRUE(std::is_sorted(before.begin(), before.end()));

  // The letter is mapped onto C:\windows. The list is read and the definition removed before any
  // expectation runs, so a failing check cannot leave the letter defined.
  ASSERT_TRUE(DefineDosDeviceW(0, name.c_str(), L"C:\\windows"));
  const auto defined = GetDriveLetters();
  Win32DriveActions drives(nullptr);
  const bool removed = drives.RemoveDriveDefinition(name);
  EXPECT_TRUE(Contains(defined, name));
  EXPECT_TRUE(std::is_sorted(defined.begin(), defined.end()));
  EXPECT_TRUE(removed);
  // After removal the list equals the earlier one in both content and order.
  EXPECT_EQ(GetDriveLetters(), before);
}

TEST(GetFileSystemName, ReadsTheVolumeOfPlainAndExtendedDrivePaths) {
  const std::wstring folder = MakeTestFolder(L"file-system");
  const std::wstring system = GetFileSystemName(L"C:\\");
  // Wine reports "NTFS" for every drive; Windows' system drive is NTFS too.
  EXPECT_EQ(system, L"NTFS");
  EXPECT_EQ(GetFileSystemName(folder), system);
  // A local path with the extended-length prefix still resolves to the same volume. The extended
  // UNC form for an unreachable server yields an empty name.
  EXPECT_EQ(GetFileSystemName(L"\\\\?\\" + folder), system);
  EXPECT_EQ(GetFileSystemName(L"\\\\?\\UNC\\server\\share\\dir\\"), L"");
}

TEST(GetFileSystemName, IsEmptyForAMissingDrive) {
  const auto letter = FreeDriveLetter();
  ASSERT_TRUE(letter.has_value());
  // A path on an unused letter gives an empty name rather than an error.
  EXPECT_EQ(GetFileSystemName(std::wstring(1, *letter) + L":\\data\\"), L"");
}

TEST(EjectDrive, LeavesAFixedDiskAlone) {
  ASSERT_EQ(GetDriveTypeW(L"C:\\"), static_cast<UINT>(DRIVE_FIXED));
  TSyncError err;
  // A fixed disk is answered with NotEjectable and no API failure is recorded, so err.Api stays
  // empty. The volume is still readable afterwards.
  EXPECT_EQ(EjectDrive(L'C', err), EjectResult::NotEjectable);
  EXPECT_EQ(err.Api, L"");
  EXPECT_EQ(GetFileSystemName(L"C:\\"), L"NTFS");
}

TEST(NetworkDrives, AFailedMappingReturnsTheSystemCode) {
  const auto letter = FreeDriveLetter();
  ASSERT_TRUE(letter.has_value());
  const std::wstring name = std::wstring(1, *letter) + L":";
  // Non-interactive and without an error box, so nothing waits for a user.
  const std::uint32_t connect = ConnectDrive(nullptr, name, L"\\\\host.invalid\\share", L"user", L"pw",
                                             ErrorDisplay::Silent, ConnectMode::NonInteractive);
  // The disconnect runs even though the connect failed, with Force set and the profile kept. It
  // must fail too, since nothing was mapped.
  const std::uint32_t disconnect =
      DisconnectDrive(nullptr, name, ErrorDisplay::Silent, DisconnectForce::Force, ProfileUpdate::Keep);
  EXPECT_NE(connect, 0u);
  EXPECT_NE(disconnect, 0u);
  if (RunningUnderWine()) {
    // Wine has no network provider: every connection call fails with
    // ERROR_NO_NETWORK.
    EXPECT_EQ(connect, static_cast<std::uint32_t>(ERROR_NO_NETWORK));
    EXPECT_EQ(disconnect, static_cast<std::uint32_t>(ERROR_NO_NETWORK));
  }
  // Neither failing call leaves the letter in the list.
  EXPECT_FALSE(Contains(GetDriveLetters(), name));
}

TEST(PasswordAnsi, RoundTripsCodePageTextAndRefusesTheRest) {
  if (GetACP() != 1252) GTEST_SKIP() << "the cases below are written for the Western European code page";
  const std::wstring password = L"Gel\u00e4nde-\u00df\u20ac7";  // "Gelände-ß€7"
  const auto ansi = ToAnsiExactly(password);
  ASSERT_TRUE(ansi.has_value());
  EXPECT_EQ(*ansi, "Gel\xE4nde-\xDF\x80" "7");
  // The ANSI bytes must survive two round trips back to the same wide text: through Coder and
  // Decoder with the drive password key, and through the stored-password encoding.
  EXPECT_EQ(FromAnsi(Decoder(Coder(*ansi, kDrivePasswordKey), kDrivePasswordKey)), password);
  EXPECT_EQ(FromAnsi(DecodeStoredPassword(EncodeStoredPassword(*ansi))), password);
  EXPECT_EQ(ToAnsiExactly(L""), std::string());
  // No code-page form: such a password cannot be stored, not even approximately.
  EXPECT_FALSE(ToAnsiExactly(L"\u65e5\u672c").has_value());
  EXPECT_FALSE(ToAnsiExactly(L"\u0142ódź").has_value());  // best-fit would give "lodz"
}

}  // namespace
}  // namespace mv::test
