/*
 * Checks the warnings printout in three ways. First, DrawPrintoutPage is drawn into an in-memory
 * white bitmap whose rows are scanned for ink, to check where the title, lines and page number
 * fall. Second, PrintPrintout must fail on a device context that is not a printer. Third,
 * SystemWarningsPrinter's Print must return quickly while a DialogCanceller thread presses Cancel
 * on any visible print dialog of the test thread. PagePicture owns the memory DC, the DIB section
 * and its pixel pointer for as long as it lives.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "app/report/warnings_printer_win.h"
#include "tests/support/ui_test_win.h"

namespace mv::test {
namespace {

// A white 32-bit picture to draw a page on, with its pixels readable.
class PagePicture {
 public:
  PagePicture(int width, int height) : width_(width), height_(height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    dc_ = CreateCompatibleDC(nullptr);
    // At 32 bits per pixel every row is exactly width values long with no padding, so pixel (x, y)
    // is pixels_[y * width + x].
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&pixels_), nullptr, 0);
    // Drawing on dc_ goes into the bitmap. The previous object is kept so the destructor can put
    // it back before deleting the bitmap.
    previous_ = SelectObject(dc_, bitmap_);
    // The top byte stays 0, and InkIn ignores it.
    std::fill(pixels_, pixels_ + width * height, 0x00FFFFFFu);
  }
  PagePicture(const PagePicture&) = delete;
  PagePicture& operator=(const PagePicture&) = delete;
  ~PagePicture() {
    SelectObject(dc_, previous_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  HDC Dc() const { return dc_; }

  // Whether any pixel in the rows [top, bottom) and columns [left, right) is not white.
  bool InkIn(int left, int top, int right, int bottom) const {
    // GDI may batch drawing calls; flushing makes them reach the pixels before they are read
    // directly.
    GdiFlush();
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        // Any colour other than pure white counts, so the grey edges of smoothed text are ink too.
        if ((pixels_[y * width_ + x] & 0x00FFFFFFu) != 0x00FFFFFFu) return true;
      }
    }
    return false;
  }
  bool InkInRows(int top, int bottom) const { return InkIn(0, top, width_, bottom); }

 private:
  int width_, height_;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
  std::uint32_t* pixels_ = nullptr;
};

HFONT PixelFont(int height, int weight) {
  // A negative height asks for a character height of that many pixels rather than a cell height.
  return CreateFontW(-height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Arial");
}

TEST(WarningsPrinter, APageHasTitleLinesAndPageNumberInTheirRows) {
  // A 400 x 300 page, area 20..380 x 20..280, lines 20 units high: the title
  // row 20..40, a blank row, warnings from 60 on, the page number row 260..280.
  PagePicture picture(400, 300);
  const HFONT text = PixelFont(12, FW_NORMAL);
  const HFONT bold = PixelFont(12, FW_BOLD);
  const RECT area{20, 20, 380, 280};
  // The line height is 20 units. The empty second string takes a line but draws nothing, and "1 /
  // 1" is the page number.
  DrawPrintoutPage(picture.Dc(), area, L"Warnungen", PrintoutPage{{L"erste Zeile", L"", L"dritte"}, L"1 / 1"}, 20,
                   text, bold);
  // The fonts remain the caller's to delete once drawing is done.
  DeleteObject(text);
  DeleteObject(bold);

  EXPECT_TRUE(picture.InkInRows(20, 40)) << "title";
  EXPECT_FALSE(picture.InkInRows(40, 60)) << "blank row below the title";
  EXPECT_TRUE(picture.InkInRows(60, 80)) << "first warning";
  EXPECT_FALSE(picture.InkInRows(80, 100)) << "an empty warning line stays empty";
  EXPECT_TRUE(picture.InkInRows(100, 120)) << "third warning";
  EXPECT_FALSE(picture.InkInRows(120, 260)) << "nothing below the last warning";
  // The number must show in columns 150..250 of 400 with nothing left of 150, so it is centred
  // rather than left-aligned.
  EXPECT_TRUE(picture.InkIn(150, 260, 250, 280)) << "page number in the middle of the bottom row";
  EXPECT_FALSE(picture.InkIn(0, 260, 150, 280)) << "the page number is centred";
  EXPECT_FALSE(picture.InkIn(0, 0, 20, 300)) << "left margin";
  EXPECT_FALSE(picture.InkInRows(0, 20)) << "top margin";
  EXPECT_FALSE(picture.InkInRows(280, 300)) << "bottom margin";
}

TEST(WarningsPrinter, ADeviceThatIsNoPrinterFailsTheJob) {
  PagePicture picture(100, 100);
  // A memory DC is not a printer, so the job must fail rather than print.
  EXPECT_FALSE(PrintPrintout(picture.Dc(), L"Warnungen", {L"eine Warnung"}));
}

// The print dialogs (class "#32770") of a thread: answered with Cancel as a
// user would, so that a machine with a printer does not wait for a click.
class DialogCanceller {
 public:
  // The worker starts in the member initialiser. stop_ and sawDialog_ are declared before worker_,
  // so they are initialised before the thread reads them.
  explicit DialogCanceller(DWORD threadId)
      : worker_([this, threadId] {
          while (!stop_) {
            // Only top-level windows of the watched thread are searched, once every 50 ms.
            EnumThreadWindows(threadId, CancelIfDialog, reinterpret_cast<LPARAM>(this));
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
          }
        }) {}
  ~DialogCanceller() {
    stop_ = true;
    // Join waits at most about one more 50 ms round for the loop to see stop_.
    worker_.join();
  }
  bool SawDialog() const { return sawDialog_; }

 private:
  static BOOL CALLBACK CancelIfDialog(HWND window, LPARAM self) {
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    if (std::wstring(className) == L"#32770" && IsWindowVisible(window)) {
      reinterpret_cast<DialogCanceller*>(self)->sawDialog_ = true;
      // Posting queues the Cancel for the dialog's own modal loop instead of making the worker
      // wait on the other thread.
      PostMessageW(window, WM_COMMAND, IDCANCEL, 0);
    }
    return TRUE;
  }
  std::atomic<bool> stop_{false};
  std::atomic<bool> sawDialog_{false};
  std::thread worker_;
};

class WarningsPrinterDialog : public UiTest {};

TEST_F(WarningsPrinterDialog, CancelOrNoPrinterPrintsNothingAndReturnsAtOnce) {
  // The dialog would run on this thread, so this thread's windows are the ones watched.
  DialogCanceller canceller(GetCurrentThreadId());
  SystemWarningsPrinter printer;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(printer.Print(L"Warnungen", {L"eine Warnung"}));
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
  // Twenty seconds is far above the canceller's 50 ms polling, while a dialog left waiting for a
  // click would exceed it.
  EXPECT_LT(seconds.count(), 20) << "the print dialog kept the caller waiting";
  // Wine has no printer here; its print dialog would open with an empty list.
  if (!AnyPrinterInstalled()) {
    EXPECT_FALSE(canceller.SawDialog()) << "a dialog without any printer to choose";
  }
}

}  // namespace
}  // namespace mv::test
