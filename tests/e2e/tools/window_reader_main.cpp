// window_reader: reads the texts of another process's window, for the
// end-to-end tests.
//
//   window_reader [--class NAME] [--title PREFIX] [--timeout-ms N]
//                 [--wait-text TEXT] [--click TEXT] [--close] [--close-all]
//                 [--count] [--bars]
//
// It waits (up to --timeout-ms, default 10000) for a visible top-level window
// whose class is NAME and whose title starts with PREFIX (either may be left
// out, not both) and prints, in UTF-8 with one line each, "class<TAB>text"
// of the window itself and then of every child window in the order
// EnumChildWindows gives (hidden children too). Line breaks inside a text are
// printed as "\n", tabs as "\t". Texts are read with WM_GETTEXT through
// SendMessageTimeout, so a hung window cannot hold the reader.
//   --wait-text TEXT  waits on until some child's text is exactly TEXT; of
//                     several matching windows (a dialog and its message box
//                     may share class and title) the first showing it is used
//   --click TEXT      then clicks the child whose text is exactly TEXT (a left
//                     button press and release posted at its centre)
//   --close           then closes the window (WM_CLOSE) and waits until it is gone
//   --close-all       prints nothing, closes every matching window and waits
//                     until they are gone (no window is no failure)
//   --count           prints the number of matching windows now, no waiting
//   --bars            prints a progress bar's "position/maximum" as its text
// Exit codes: 0 done, 1 no such window in time, 2 TEXT never appeared,
// 3 a window did not go away after WM_CLOSE, 4 wrong arguments, 5 no child
// to click.

#include <windows.h>
#include <commctrl.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

constexpr UINT kMessageTimeoutMs = 2000;
constexpr auto kPollInterval = std::chrono::milliseconds(100);

enum ExitCode { kDone = 0, kNoWindow = 1, kTextMissing = 2, kNotClosed = 3, kBadArguments = 4, kNothingToClick = 5 };

struct Options {
  std::wstring className;
  std::wstring titlePrefix;
  std::chrono::milliseconds timeout{10000};
  std::optional<std::wstring> waitText;
  std::optional<std::wstring> clickText;
  bool close = false;
  bool closeAll = false;
  bool count = false;
  bool bars = false;
};

std::optional<Options> ParseOptions(int argc, wchar_t** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::wstring_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == L"--class" && hasValue) {
      options.className = argv[++i];
    } else if (arg == L"--title" && hasValue) {
      options.titlePrefix = argv[++i];
    } else if (arg == L"--timeout-ms" && hasValue) {
      options.timeout = std::chrono::milliseconds(_wtoi(argv[++i]));
    } else if (arg == L"--wait-text" && hasValue) {
      options.waitText = argv[++i];
    } else if (arg == L"--click" && hasValue) {
      options.clickText = argv[++i];
    } else if (arg == L"--close") {
      options.close = true;
    } else if (arg == L"--close-all") {
      options.closeAll = true;
    } else if (arg == L"--count") {
      options.count = true;
    } else if (arg == L"--bars") {
      options.bars = true;
    } else {
      return std::nullopt;
    }
  }
  if (options.className.empty() && options.titlePrefix.empty()) return std::nullopt;
  return options;
}

// The text of a window, or nothing when it did not answer in time.
std::optional<std::wstring> TextOf(HWND window) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kMessageTimeoutMs, &length)) {
    return std::nullopt;
  }
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                           kMessageTimeoutMs, &copied)) {
    return std::nullopt;
  }
  text.resize(copied);
  return text;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[256] = {};
  GetClassNameW(window, name, 256);
  return name;
}

bool Matches(HWND window, const Options& options) {
  if (!IsWindowVisible(window)) return false;
  if (!options.className.empty() && ClassOf(window) != options.className) return false;
  if (options.titlePrefix.empty()) return true;
  wchar_t title[512] = {};
  GetWindowTextW(window, title, 512);
  return std::wstring_view(title).starts_with(options.titlePrefix);
}

struct Search {
  const Options* options;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectMatch(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<Search*>(param);
  if (Matches(window, *search->options)) search->found.push_back(window);
  return TRUE;
}

std::vector<HWND> MatchingWindows(const Options& options) {
  Search search{&options, {}};
  EnumWindows(CollectMatch, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

BOOL CALLBACK CollectChild(HWND window, LPARAM param) {
  reinterpret_cast<std::vector<HWND>*>(param)->push_back(window);
  return TRUE;
}

std::vector<HWND> ChildrenOf(HWND window) {
  std::vector<HWND> children;
  EnumChildWindows(window, CollectChild, reinterpret_cast<LPARAM>(&children));
  return children;
}

// Polls `ready` until it holds or the time is up; true when it held.
template <class Ready>
bool WaitUntil(std::chrono::steady_clock::time_point deadline, Ready ready) {
  while (!ready()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kPollInterval);
  }
  return true;
}

std::string Utf8(std::wstring_view text) {
  if (text.empty()) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr,
                                       nullptr);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr, nullptr);
  return bytes;
}

// One printed line holds one text: line breaks and tabs become "\n" and "\t".
std::wstring OneLine(std::wstring_view text) {
  std::wstring line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') continue;
    if (text[i] == L'\r' || text[i] == L'\n') {
      line += L"\\n";
    } else if (text[i] == L'\t') {
      line += L"\\t";
    } else {
      line += text[i];
    }
  }
  return line;
}

// "position/maximum" of a progress bar, or nothing when it did not answer in time.
std::optional<std::wstring> BarTextOf(HWND bar) {
  DWORD_PTR position = 0;
  DWORD_PTR maximum = 0;
  if (!SendMessageTimeoutW(bar, PBM_GETPOS, 0, 0, SMTO_ABORTIFHUNG, kMessageTimeoutMs, &position) ||
      !SendMessageTimeoutW(bar, PBM_GETRANGE, FALSE, 0, SMTO_ABORTIFHUNG, kMessageTimeoutMs, &maximum)) {
    return std::nullopt;
  }
  return std::to_wstring(static_cast<int>(position)) + L"/" + std::to_wstring(static_cast<int>(maximum));
}

void PrintLine(HWND window, const Options& options) {
  const bool bar = options.bars && ClassOf(window) == PROGRESS_CLASSW;
  const std::wstring text = OneLine((bar ? BarTextOf(window) : TextOf(window)).value_or(L""));
  std::printf("%s\t%s\n", Utf8(ClassOf(window)).c_str(), Utf8(text).c_str());
}

HWND ChildWithText(HWND window, const std::wstring& text) {
  for (HWND child : ChildrenOf(window)) {
    if (TextOf(child) == text) return child;
  }
  return nullptr;
}

// A click as the mouse makes it: press and release over the middle.
void Click(HWND control) {
  RECT client{};
  GetClientRect(control, &client);
  const LPARAM centre = MAKELPARAM((client.right - client.left) / 2, (client.bottom - client.top) / 2);
  PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, centre);
  PostMessageW(control, WM_LBUTTONUP, 0, centre);
}

// Asks each window to close and waits until all are gone.
bool CloseAndWait(const std::vector<HWND>& windows, std::chrono::steady_clock::time_point deadline) {
  for (HWND window : windows) PostMessageW(window, WM_CLOSE, 0, 0);
  return WaitUntil(deadline, [&] {
    for (HWND window : windows) {
      if (IsWindow(window)) return false;
    }
    return true;
  });
}

int ReadWindow(const Options& options) {
  const auto deadline = std::chrono::steady_clock::now() + options.timeout;
  HWND window = nullptr;
  const bool shown = WaitUntil(deadline, [&] {
    const std::vector<HWND> found = MatchingWindows(options);
    window = found.empty() ? nullptr : found.front();
    return window != nullptr;
  });
  if (!shown) return kNoWindow;
  const bool textShown = !options.waitText || WaitUntil(deadline, [&] {
    for (HWND candidate : MatchingWindows(options)) {
      if (ChildWithText(candidate, *options.waitText)) {
        window = candidate;
        return true;
      }
    }
    return false;
  });
  PrintLine(window, options);
  for (HWND child : ChildrenOf(window)) PrintLine(child, options);
  std::fflush(stdout);
  if (!textShown) return kTextMissing;
  if (options.clickText) {
    const HWND control = ChildWithText(window, *options.clickText);
    if (!control) return kNothingToClick;
    Click(control);
  }
  if (options.close && !CloseAndWait({window}, std::chrono::steady_clock::now() + options.timeout)) return kNotClosed;
  return kDone;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) {
    std::fprintf(stderr,
                 "usage: window_reader [--class NAME] [--title PREFIX] [--timeout-ms N] [--wait-text TEXT]"
                 " [--click TEXT] [--close] [--close-all] [--count] [--bars]\n");
    return kBadArguments;
  }
  if (options->count) {
    std::printf("%zu\n", MatchingWindows(*options).size());
    return kDone;
  }
  if (options->closeAll) {
    const bool closed = CloseAndWait(MatchingWindows(*options), std::chrono::steady_clock::now() + options->timeout);
    return closed ? kDone : kNotClosed;
  }
  return ReadWindow(*options);
}
