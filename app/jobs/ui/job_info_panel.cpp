/*
 * Paints the job information panel itself and hosts a read-only multiline EDIT child for the
 * summary text. ValueBox is the single layout rule. Painting, the shortening of values and the
 * placing of the EDIT below the fifth row all derive from it, so changing a size constant moves
 * all three together. ShowInfo copies the JobInfo, loads the summary into the EDIT and raises the
 * panel; Close, or a click on the cross, hides it again. The row labels are replaced through the
 * setters that CollectListTexts hands out.
 */
#include "app/jobs/ui/job_info_panel.h"

#include <windowsx.h>

#include <vector>

#include "common/ansi_codec_win.h"
#include "common/ui/bold_font.h"
#include "common/ui/path_fit.h"
#include "common/ui/theme.h"
#include "common/handles_win.h"

namespace mv {

namespace {

constexpr wchar_t kInfoPanelClass[] = L"MirrovanticaJobInfo";
constexpr int kPaddingDesignPx = 12;
constexpr int kTitleDesignPx = 30;
constexpr int kRowDesignPx = 22;
constexpr int kLabelDesignPx = 130;
constexpr int kCloseDesignPx = 24;
constexpr int kRowCount = 5;
constexpr COLORREF kBorder = RGB(0xAB, 0xB3, 0xBD);

}  // namespace

std::wstring ReadAnsiTextFile(const std::wstring& path) {
  // Write sharing lets the file be opened while another handle still holds it for writing.
  const UniqueFileHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return L"";
  LARGE_INTEGER size{};
  // A summary is a few pages; anything beyond 16 MB is not one.
  if (!GetFileSizeEx(file.Get(), &size) || size.QuadPart > 16 * 1024 * 1024) return L"";
  std::vector<char> bytes(static_cast<std::size_t>(size.QuadPart));
  DWORD read = 0;
  if (!bytes.empty() && !ReadFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr)) return L"";
  if (read == 0) return L"";
  // Only the bytes actually read are converted. A zero-byte file skips ReadFile, so read stays 0
  // and the result is empty.
  return FromAnsi(std::string_view(bytes.data(), read));
}

JobInfoPanel::~JobInfoPanel() = default;

bool JobInfoPanel::Create(HWND parent) {
  if (!RegisterClassOnce({.name = kInfoPanelClass, .style = CS_HREDRAW | CS_VREDRAW})) return false;
  if (!CreateOwnControl(kInfoPanelClass, WS_CLIPCHILDREN | WS_CLIPSIBLINGS, parent)) return false;
  text_ = CreateWindowExW(0, L"EDIT", nullptr,
                          WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_BORDER | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL,
                          0, 0, 0, 0, Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
  // The EDIT starts at zero size and is placed by LayoutText on WM_SIZE. The panel stays hidden
  // until ShowInfo, and Create succeeds only if the EDIT exists.
  ShowWindow(Handle(), SW_HIDE);
  return text_ != nullptr;
}

void JobInfoPanel::OnDpiChanged(int) { LayoutText(); }

void JobInfoPanel::CollectListTexts(std::vector<WindowText>& texts) {
  for (int row = 0; row < kRowCount; ++row) {
    // Each of the five labels gets a setter keyed by the panel's name and the row, and each change
    // repaints the panel.
    texts.push_back({WindowTextKey(Name(), kItemsProperty, row), [this, row](const std::wstring& v) {
                       labels_[static_cast<std::size_t>(row)] = v;
                       InvalidateRect(Handle(), nullptr, FALSE);
                     }});
  }
}

RECT JobInfoPanel::CloseBox() const {
  RECT client{};
  GetClientRect(Handle(), &client);
  const int size = ScaleForDpi(kCloseDesignPx, Dpi());
  const int padding = ScaleForDpi(kPaddingDesignPx, Dpi()) / 2;
  // With a scaled size of 24 and a scaled padding of 12, a client 400 px wide gives the square
  // {370, 6, 394, 30}.
  return {client.right - padding - size, padding, client.right - padding, padding + size};
}

RECT JobInfoPanel::ValueBox(int row) const {
  RECT client{};
  GetClientRect(Handle(), &client);
  const int padding = ScaleForDpi(kPaddingDesignPx, Dpi());
  // With a scaled title height of 30, padding of 12 and row height of 22, row 2 spans y 80 to 102
  // and its value starts at x = 12 + 130 = 142.
  const int top = ScaleForDpi(kTitleDesignPx, Dpi()) + padding / 2 + row * ScaleForDpi(kRowDesignPx, Dpi());
  return {padding + ScaleForDpi(kLabelDesignPx, Dpi()), top, client.right - padding,
          top + ScaleForDpi(kRowDesignPx, Dpi())};
}

void JobInfoPanel::LayoutText() {
  if (!text_) return;
  RECT client{};
  GetClientRect(Handle(), &client);
  const int padding = ScaleForDpi(kPaddingDesignPx, Dpi());
  // The text area starts half a padding below row 4. With the sizes above that is 146 + 6 = 152,
  // and a full padding is kept at the sides and at the bottom.
  const int top = ValueBox(kRowCount - 1).bottom + padding / 2;
  SetWindowPos(text_, nullptr, padding, top, client.right - 2 * padding, client.bottom - top - padding,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

std::wstring JobInfoPanel::ShownValue(int row) {
  const std::wstring* values[kRowCount] = {&info_.name, &info_.definition, &info_.folder1, &info_.folder2,
                                           &info_.execution};
  const RECT box = ValueBox(row);
  // Folders lose their middle, the other texts their end.
  if (row == 2 || row == 3) return FitPathToWidth(Handle(), *values[row], box.right - box.left);
  // Room for the ellipsis that the drawing may write in.
  std::wstring shown = *values[row] + std::wstring(4, L'\0');
  {
    // Measured by drawing off screen: the shortened text is what the drawing leaves in the buffer.
    const WindowDc windowDc(Handle());
    const MemoryDc memory(windowDc.Dc());
    const SelectScope font(memory.Dc(), font_ ? font_ : GetStockObject(DEFAULT_GUI_FONT));
    RECT area = box;
    // The length passed leaves out the four spare characters, into which DT_MODIFYSTRING may write
    // the shortened text with its ellipsis. wcslen then cuts the string at the terminator that the
    // drawing left in the buffer.
    DrawTextW(memory.Dc(), shown.data(), static_cast<int>(shown.size()) - 4, &area,
              DT_SINGLELINE | DT_NOPREFIX | DT_MODIFYSTRING | DT_END_ELLIPSIS);
    shown.resize(wcslen(shown.c_str()));
  }
  return shown;
}

void JobInfoPanel::ShowInfo(const JobInfo& info) {
  info_ = info;
  // A missing or unreadable file empties the text area, so the previous job's summary does not
  // remain.
  SetWindowTextW(text_, ReadAnsiTextFile(info.summaryFile).c_str());
  // HWND_TOP together with SWP_SHOWWINDOW raises the panel above its siblings and shows it,
  // without moving or resizing it.
  SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
  InvalidateRect(Handle(), nullptr, FALSE);
}

void JobInfoPanel::Close() {
  SetWindowTextW(text_, L"");
  ShowWindow(Handle(), SW_HIDE);
}

std::wstring JobInfoPanel::SummaryText() const {
  // The buffer has one extra character for the terminator that GetWindowTextW writes, and is then
  // cut to the count it copied.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(text_)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(text_, text.data(), static_cast<int>(text.size()))));
  return text;
}

void JobInfoPanel::Paint(HDC dc, const RECT& client) {
  const UniqueBrush background(CreateSolidBrush(theme::kBackground));
  FillRect(dc, &client, background.Get());
  const UniqueBrush border(CreateSolidBrush(kBorder));
  FrameRect(dc, &client, border.Get());
  SetBkMode(dc, TRANSPARENT);
  const int padding = ScaleForDpi(kPaddingDesignPx, Dpi());
  {
    const SelectScope bold(dc, boldFont_.Get());
    SetTextColor(dc, theme::kAccent);
    const std::wstring title = Text();
    // The title stops at the close box's left edge, so the cross is never drawn over it.
    RECT titleBox{padding, 0, CloseBox().left, ScaleForDpi(kTitleDesignPx, Dpi()) + padding / 2};
    DrawTextW(dc, title.c_str(), -1, &titleBox, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    RECT cross = CloseBox();
    DrawTextW(dc, L"\u00D7", -1, &cross, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
  }
  const SelectScope font(dc, font_ ? font_ : GetStockObject(DEFAULT_GUI_FONT));
  for (int row = 0; row < kRowCount; ++row) {
    const RECT value = ValueBox(row);
    RECT label{padding, value.top, value.left, value.bottom};
    SetTextColor(dc, theme::kText);
    const std::wstring& caption = labels_[static_cast<std::size_t>(row)];
    DrawTextW(dc, caption.c_str(), -1, &label, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    const std::wstring shown = ShownValue(row);
    RECT box = value;
    SetTextColor(dc, row == 2 || row == 3 ? theme::kAccent : theme::kText);
    // No ellipsis flag is used here, because ShownValue has already shortened the text to the
    // value box; folder rows are drawn in the accent colour.
    DrawTextW(dc, shown.c_str(), -1, &box, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  }
}

LRESULT JobInfoPanel::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      // Every box is computed from the client size, so a resize refits the EDIT and repaints.
      LayoutText();
      InvalidateRect(Handle(), nullptr, FALSE);
      return 0;
    case WM_SETFONT:
      font_ = reinterpret_cast<HFONT>(wParam);
      boldFont_ = BoldVariantOf(font_);
      SendMessageW(text_, WM_SETFONT, wParam, lParam);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(font_);
    case WM_LBUTTONUP: {
      const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      const RECT cross = CloseBox();
      // Only a button release inside the cross closes the panel; a release anywhere else is
      // swallowed without effect.
      if (PtInRect(&cross, at)) Close();
      return 0;
    }
    case WM_SETCURSOR: {
      POINT at{};
      GetCursorPos(&at);
      ScreenToClient(Handle(), &at);
      const RECT cross = CloseBox();
      // Over the cross the hand cursor is set and TRUE ends the handling; anywhere else the base
      // class decides the cursor.
      if (PtInRect(&cross, at)) {
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
      }
      break;
    }
  }
  return PaintedControl::OnMessage(message, wParam, lParam);
}

}  // namespace mv
