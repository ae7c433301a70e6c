/*
 * Gives the clickable heading the same heading font as HeadingLabel, and renews it on each DPI
 * change.
 */
#include "common/ui/heading_link.h"

#include "common/ui/heading_label.h"

namespace mv {

void HeadingLink::OnDpiChanged(int dpi) {
  UniqueFont font = MakeHeadingFont(dpi);
  SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font.Get()), TRUE);
  font_ = std::move(font);
}

}  // namespace mv
