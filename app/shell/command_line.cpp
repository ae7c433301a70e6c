#include "app/shell/command_line.h"

namespace mv {
namespace {

constexpr std::wstring_view kStart = L"/start";

void RemoveEverywhere(std::wstring& text, std::wstring_view piece) {
  for (std::size_t at = text.find(piece); at != std::wstring::npos; at = text.find(piece, at))
    text.erase(at, piece.size());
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
  for (std::wstring_view piece : {L" /visible ", L"/visible ", L" /visible", L" /invisible ", L"/invisible ",
                                  L" /invisible", L" /exit ", L"/exit ", L" /exit"})
    RemoveEverywhere(rest, piece);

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
