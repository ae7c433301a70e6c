/*
 * Reads the update server's answer into TUpdateInfo and makes the decisions around it on plain
 * text and numbers. ReadUpdateAnswer finds the tag among the lines from SplitLines and takes the
 * values by their position after it. CompareVersions then compares NetVersion with ThisVersion
 * through VersionNumber, and SetupSizeBytes, UpdateTargetPath and JudgeSetupFile serve the
 * download.
 */
#include "app/shell/update_info.h"

#include <cwctype>
#include <vector>

namespace mv {
namespace {

// The returned views point into `withoutCr`, so it must outlive them; a final line feed gives a
// last empty line, e.g. "a\r\nb\n" gives "a", "b", "".
std::vector<std::wstring_view> SplitLines(std::wstring_view text, std::wstring& withoutCr) {
  withoutCr.clear();
  for (wchar_t c : text)
    if (c != L'\r') withoutCr.push_back(c);
  std::vector<std::wstring_view> lines;
  std::wstring_view rest = withoutCr;
  while (true) {
    const std::size_t lf = rest.find(L'\n');
    lines.push_back(rest.substr(0, lf));
    if (lf == std::wstring_view::npos) break;
    rest.remove_prefix(lf + 1);
  }
  return lines;
}

// The line from the character after a key of `keyLength` characters on.
std::wstring AfterKey(std::wstring_view line, std::size_t keyLength) {
  // The key's characters are skipped by count, not compared.
  return line.size() > keyLength ? std::wstring(line.substr(keyLength)) : std::wstring();
}

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// 64 hexadecimal digits after the digest key, in lower case; otherwise empty.
std::wstring DigestOf(std::wstring_view line) {
  const std::wstring_view key = kSetupDigestKey;
  if (line.substr(0, key.size()) != key) return {};
  std::wstring hex(line.substr(key.size()));
  if (hex.size() != 64) return {};
  for (wchar_t& c : hex) {
    c = static_cast<wchar_t>(std::towlower(c));
    if (!IsDigit(c) && (c < L'a' || c > L'f')) return {};
  }
  return hex;
}

}  // namespace

std::wstring VersionText(unsigned major, unsigned minor, unsigned release, unsigned build) {
  return std::to_wstring(major) + L"." + std::to_wstring(minor) + std::to_wstring(release) + std::to_wstring(build);
}

// Digits after the point add tenths, hundredths and so on: "5.300" gives 5 + 0.3 = 5.3. A second
// point, any other character, or no digit at all ("" or ".") gives nothing.
std::optional<double> VersionNumber(std::wstring_view version) {
  double whole = 0;
  double fraction = 0;
  double scale = 1;
  bool seenPoint = false;
  bool seenDigit = false;
  for (wchar_t c : version) {
    if (c == L'.' && !seenPoint) {
      seenPoint = true;
    } else if (IsDigit(c)) {
      seenDigit = true;
      if (seenPoint) {
        scale /= 10;
        fraction += (c - L'0') * scale;
      } else {
        whole = whole * 10 + (c - L'0');
      }
    } else {
      return std::nullopt;
    }
  }
  if (!seenDigit) return std::nullopt;
  return whole + fraction;
}

VersionVerdict CompareVersions(std::wstring_view thisVersion, std::wstring_view netVersion) {
  const std::optional<double> installed = VersionNumber(thisVersion);
  const std::optional<double> offered = VersionNumber(netVersion);
  if (!installed || !offered) return VersionVerdict::Unreadable;
  return *installed < *offered ? VersionVerdict::Newer : VersionVerdict::NotNewer;
}

bool ReadUpdateAnswer(std::wstring_view answer, TUpdateInfo& info) {
  // Set first so that a failed read leaves the two versions equal, which CompareVersions reports
  // as NotNewer.
  info.NetVersion = info.ThisVersion;
  std::wstring text;
  const std::vector<std::wstring_view> lines = SplitLines(answer, text);
  std::size_t tag = 0;
  while (tag < lines.size() && lines[tag].find(kUpdateSectionTag) == std::wstring_view::npos) ++tag;
  // The version, size and digest lines must exist; missing news lines read as empty through
  // `line`.
  if (tag + 3 >= lines.size()) return false;
  const auto line = [&](std::size_t n) { return tag + n < lines.size() ? lines[tag + n] : std::wstring_view(); };
  info.NetVersion = AfterKey(line(1), 8);
  info.NetVersionSize = AfterKey(line(2), 5);
  info.SetupSha256 = DigestOf(line(3));
  info.UpdNewsDE = AfterKey(line(4), 11);
  info.UpdNewsEN = AfterKey(line(5), 11);
  return true;
}

std::optional<std::uint64_t> SetupSizeBytes(std::wstring_view netVersionSize) {
  if (netVersionSize.size() <= 3) return std::nullopt;
  const std::wstring_view digits = netVersionSize.substr(0, netVersionSize.size() - 3);
  std::uint64_t kilobytes = 0;
  for (wchar_t c : digits) {
    // The guard keeps kilobytes * 10 + 9, and then that times 1024, within 64 bits.
    if (!IsDigit(c) || kilobytes > (UINT64_MAX / 1024 - 9) / 10) return std::nullopt;
    kilobytes = kilobytes * 10 + static_cast<std::uint64_t>(c - L'0');
  }
  return kilobytes * 1024;
}

std::wstring UpdateTargetFolder(bool saveUpdates, const std::wstring& updatesDir, const std::wstring& appDataDir) {
  return saveUpdates ? updatesDir : appDataDir + L"update\\";
}

std::wstring UpdateTargetPath(bool saveUpdates, const std::wstring& updatesDir, const std::wstring& appDataDir,
                              std::wstring_view netVersion) {
  if (!saveUpdates) return UpdateTargetFolder(false, updatesDir, appDataDir) + L"mirrovan.exe";
  // Points are dropped from the version: "5.300" gives updatesDir + "mirrovan5300.exe".
  std::wstring digits;
  for (wchar_t c : netVersion)
    if (c != L'.') digits.push_back(c);
  return updatesDir + L"mirrovan" + digits + L".exe";
}

bool AutomaticCheckDue(bool notifyUpdates, Online online, double lastAnswer, double now) {
  // OLE dates count days, so 1.0 is one day; with lastAnswer 0 a check is due for any current
  // date.
  return notifyUpdates && online == Online::Yes && now - lastAnswer > 1.0;
}

SetupVerdict JudgeSetupFile(std::uint64_t sizeBytes, std::wstring_view expectedSha256,
                            std::wstring_view fileSha256) {
  if (sizeBytes <= kSmallestSetupBytes) return SetupVerdict::TooSmall;
  // An empty expected digest never matches, not even an empty file digest; the size test comes
  // first, so a small file is TooSmall whatever its digest.
  if (expectedSha256.empty() || expectedSha256 != fileSha256) return SetupVerdict::NotVerified;
  return SetupVerdict::Install;
}

}  // namespace mv
