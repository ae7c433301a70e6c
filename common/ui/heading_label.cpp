/*
 * Makes the semibold heading font at a given DPI and hands it to the label whenever its DPI
 * changes.
 */
#include "common/ui/heading_label.h"

#include "common/ui/theme.h"

namespace mv {

namespace {

constexpr int kHeadingPoints = 14;

}  // namespace

UniqueFont MakeHeadingFont(int dpi) {
  return UniqueFont(CreateFontW(FontHeightForDpi(kHeadingPoints, dpi), 0, 0, 0, FW_SEMIBOLD, FALSE, FALSE, FALSE,
                                DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                                DEFAULT_PITCH | FF_DONTCARE, theme::kFontFace));
}

void HeadingLabel::OnDpiChanged(int dpi) {
  UniqueFont font = MakeHeadingFont(dpi);
  SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font.Get()), TRUE);
  // The font is stored only after WM_SETFONT, so the old font is released once the label no longer
  // uses it.
  font_ = std::move(font);
}

}  // namespace mv
