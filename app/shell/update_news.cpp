#include "app/shell/update_news.h"

#include <cwctype>
#include <optional>

namespace mv {
namespace {

// The tag's name in lower case, without "/" and attributes: "<BR/>" gives "br".
std::wstring TagName(std::wstring_view tag) {
  std::size_t at = 0;
  while (at < tag.size() && tag[at] == L'/') ++at;
  std::wstring name;
  while (at < tag.size() && std::iswalnum(tag[at])) name += static_cast<wchar_t>(std::towlower(tag[at++]));
  return name;
}

// What a tag stands for in plain text.
std::wstring_view TagText(std::wstring_view tag) {
  const std::wstring name = TagName(tag);
  const bool closing = !tag.empty() && tag.front() == L'/';
  if (name == L"br") return L"\r\n";
  if (name == L"p" || name == L"div" || name == L"ul" || name == L"ol") return closing ? L"\r\n" : L"";
  if (name == L"li") return closing ? L"" : L"\r\n\u2022 ";
  return L"";
}

std::optional<wchar_t> NamedReference(std::wstring_view name) {
  struct Named {
    std::wstring_view name;
    wchar_t character;
  };
  static constexpr Named kNamed[] = {{L"amp", L'&'},    {L"lt", L'<'},      {L"gt", L'>'},     {L"quot", L'"'},
                                     {L"apos", L'\''},  {L"nbsp", L'\u00A0'}, {L"auml", L'\u00E4'}, {L"ouml", L'\u00F6'},
                                     {L"uuml", L'\u00FC'}, {L"Auml", L'\u00C4'}, {L"Ouml", L'\u00D6'}, {L"Uuml", L'\u00DC'},
                                     {L"szlig", L'\u00DF'}, {L"euro", L'\u20AC'}};
  for (const Named& each : kNamed) {
    if (each.name == name) return each.character;
  }
  return std::nullopt;
}

// "#228", "#xE4" or a name; nothing for anything else, which then stays as written.
std::optional<wchar_t> Reference(std::wstring_view body) {
  if (body.empty()) return std::nullopt;
  if (body.front() != L'#') return NamedReference(body);
  body.remove_prefix(1);
  const bool hex = !body.empty() && (body.front() == L'x' || body.front() == L'X');
  if (hex) body.remove_prefix(1);
  if (body.empty() || body.size() > 6) return std::nullopt;
  unsigned long value = 0;
  for (const wchar_t digit : body) {
    if (!(hex ? std::iswxdigit(digit) : std::iswdigit(digit))) return std::nullopt;
    value = value * (hex ? 16 : 10) + static_cast<unsigned long>(std::iswdigit(digit) ? digit - L'0'
                                                                                      : std::towlower(digit) - L'a' + 10);
  }
  // Characters outside the basic plane and surrogates would need two UTF-16 units; they are not news text.
  if (value == 0 || value > 0xFFFF || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
  return static_cast<wchar_t>(value);
}

// Drops the blanks and line breaks at the start and the end that white space,
// paragraph and list tags leave.
std::wstring Trimmed(std::wstring text) {
  const std::size_t first = text.find_first_not_of(L" \r\n");
  if (first == std::wstring::npos) return {};
  const std::size_t last = text.find_last_not_of(L" \r\n");
  return text.substr(first, last - first + 1);
}

}  // namespace

std::wstring NewsPlainText(std::wstring_view html) {
  std::wstring text;
  std::size_t at = 0;
  while (at < html.size()) {
    const wchar_t c = html[at];
    if (c == L'<') {
      const std::size_t end = html.find(L'>', at);
      if (end == std::wstring_view::npos) break;  // an unfinished tag is dropped
      text += TagText(html.substr(at + 1, end - at - 1));
      at = end + 1;
      continue;
    }
    if (c == L'&') {
      const std::size_t end = html.find(L';', at);
      if (end != std::wstring_view::npos && end - at <= 10) {
        if (const std::optional<wchar_t> character = Reference(html.substr(at + 1, end - at - 1))) {
          text += *character;
          at = end + 1;
          continue;
        }
      }
    }
    // White space of the source, line breaks included, shows as one blank.
    if (c == L' ' || c == L'\t' || c == L'\r' || c == L'\n') {
      if (!text.empty() && text.back() != L' ' && text.back() != L'\n') text += L' ';
    } else {
      text += c;
    }
    ++at;
  }
  return Trimmed(std::move(text));
}

}  // namespace mv
