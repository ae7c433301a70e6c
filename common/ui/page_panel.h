#pragma once
// One page of the main window: a child window that fills the page area and
// holds the page's contents. Until contents are attached it shows the page's
// title (its caption, translated as "<name>_Caption").

#include <optional>

#include "common/ui/gdi.h"
#include "common/ui/painted_control.h"

namespace mv {

// The contents of a page, attached by the window that holds the page.
class PageContent {
 public:
  virtual ~PageContent() = default;
  // The page's client area is now this size (called once when attached and
  // after every change).
  virtual void OnPageResized(int widthPx, int heightPx) = 0;
  // A message that one of the page's child windows sent to its parent
  // (WM_COMMAND, WM_NOTIFY, WM_CONTEXTMENU, WM_DRAWITEM, WM_MEASUREITEM,
  // WM_CTLCOLOR*...). A result ends its handling; nothing lets the page
  // handle it as usual.
  virtual std::optional<LRESULT> OnPageMessage(UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/) {
    return std::nullopt;
  }
};

class PagePanel : public PaintedControl {
 public:
  using PaintedControl::PaintedControl;
  bool Create(HWND parent) override;

  void Attach(PageContent* content);
  bool HasContent() const { return content_ != nullptr; }

  void OnDpiChanged(int dpi) override;

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Paint(HDC dc, const RECT& client) override;

 private:
  void ReportSize() const;

  PageContent* content_ = nullptr;
  UniqueFont titleFont_;
};

}  // namespace mv
