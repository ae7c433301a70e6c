#include "app/shell/command_line.h"

namespace mv {
namespace {

constexpr std::wstring_view kStart = L"/start";

void ReplaceEverywhere(std::wstring& text, std::wstring_view piece, std::wstring_view by) {
  for (std::size_t at = text.find(piece); at != std::wstring::npos; at = text.find(piece, at + by.size()))
    text.replace(at, piece.size(), by);
}

}  // namespace

bool HasSwitch(std::wstring_view commandLine, std::wstring_view switchText) {
  return commandLine.find(switchText) != std::wstring_view::npos;
}

std::vector<std::wstring> ParseParamLinkNames(std::wstring_view commandLine) {
  const std::size_t start = commandLine.find(kStart);
  if (start == std::wstring_view::npos) return {};
  // "/start" and the one character after it (normally a blank) go too.
  const std::size_t from = start + kStart.size() + 1;
  std::wstring rest(from < commandLine.size() ? commandLine.substr(from) : std::wstring_view{});
  // A switch between two blanks leaves one of them, so that switches side by
  // side ("A /invisible /exit") all go and the names around them stay apart.
  for (std::wstring_view name : {L"/visible", L"/invisible", L"/exit"}) {
    const std::wstring word(name);
    ReplaceEverywhere(rest, L" " + word + L" ", L" ");
    ReplaceEverywhere(rest, word + L" ", L"");
    ReplaceEverywhere(rest, L" " + word, L"");
  }

  std::vector<std::wstring> names;
  std::wstring current;
  const auto isPlus = [&](std::size_t i) { return i < rest.size() && rest[i] == L'+'; };
  for (std::size_t i = 0; i < rest.size(); ++i) {
    const bool besidePlus = isPlus(i) || (i > 0 && isPlus(i - 1)) || isPlus(i + 1);
    if (!besidePlus) current += rest[i];
    const bool separatorFollows = rest.compare(i + 1, 3, L" + ") == 0;
    if (separatorFollows || i + 1 == rest.size()) {
      names.push_back(current);
      current.clear();
    }
  }
  return names;
}

}  // namespace mv
