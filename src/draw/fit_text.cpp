// Surface filling and width-filling text.
#include "draw/fit_text.h"

#include "drills/card_text.h"

namespace numbario {

void FillScreen(Canvas& c, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, TColor color) {
  c.SetPenColor(color);
  c.SetBrushColor(color);
  c.SetBrushStyle(BrushStyle::Solid);
  c.Rectangle(x1, y1, x2, y2);
}

std::int32_t FitTextHeight(Canvas& c, std::int32_t width, std::string_view text) {
  const int cells = HalfWidthCells(text);
  std::int32_t h = cells > 0 ? 2 * (width / cells) : 0;
  // Measured in bold from the start, so a card comes out the same after any drawing.
  c.SetFontBold(true);
  c.SetFontHeight(h);
  if (cells == 0) return h;
  // A text never needs a cell taller than eight times the surface is wide; the bound only keeps
  // a face without glyphs from growing the font for ever.
  const std::int32_t limit = 8 * width + 64;
  while (width > c.TextWidth(text) && h < limit) {
    h += 1;
    c.SetFontHeight(h);
  }
  return h;
}

void DrawFitText(Canvas& c, std::int32_t width, std::int32_t height, TColor color, std::string_view text) {
  if (text.empty()) return;
  const std::int32_t h = FitTextHeight(c, width, text);
  c.SetFontColor(color);
  c.SetBrushStyle(BrushStyle::Clear);
  const std::int32_t tw = c.TextWidth(text);
  const std::int32_t x = (width / 2) - (tw / 2);
  const std::int32_t y = (height / 2) - (h / 2);
  c.TextOut(x, y, text);
}

}  // namespace numbario
