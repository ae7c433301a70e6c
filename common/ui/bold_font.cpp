/*
 * Reads the font's description (the stock GUI font's when null), sets a bold weight and creates a
 * new font owned by the returned UniqueFont.
 */
#include "common/ui/bold_font.h"

namespace mv {

UniqueFont BoldVariantOf(HFONT font) {
  LOGFONTW face{};
  GetObjectW(font ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT), sizeof(face), &face);
  face.lfWeight = FW_BOLD;
  return UniqueFont(CreateFontIndirectW(&face));
}

}  // namespace mv
