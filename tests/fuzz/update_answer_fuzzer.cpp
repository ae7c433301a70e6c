// What the update server sends back: the information file is read line by
// line, its version compared, its size converted and its news shown as text.

#include <string>

#include "app/shell/update_info.h"
#include "app/shell/update_news.h"
#include "tests/fuzz/fuzz_check.h"

using mv::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<std::wstring> answer = mv::fuzz::TextOf(data, size);
  if (!answer) return 0;
  mv::TUpdateInfo info;
  info.ThisVersion = L"5.300";
  info.NetVersion = info.ThisVersion;
  const bool read = mv::ReadUpdateAnswer(*answer, info);
  Check(read || info.NetVersion == info.ThisVersion, "an unread answer offers no other version");
  Check(info.SetupSha256.empty() || info.SetupSha256.size() == 64, "a digest is empty or complete");
  mv::CompareVersions(info.ThisVersion, info.NetVersion);
  mv::SetupSizeBytes(info.NetVersionSize);
  for (const std::wstring& news : {info.UpdNewsDE, info.UpdNewsEN}) {
    const std::wstring shown = mv::NewsPlainText(news);
    Check(shown.empty() || (shown.front() != L'\n' && shown.back() != L'\n'), "no line breaks at the ends");
  }
  return 0;
}
