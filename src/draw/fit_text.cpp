// Surface filling and width-filling text.
#include "draw/fit_text.h"

#include "drills/card_text.h"

namespace numbario {

std::string TextFitCache::KeyOf(std::string_view text, std::int32_t width) {
  std::string key = std::to_string(width);
  key += '\n';
  key += text;
  return key;
}

const TextFitCache::Fit* TextFitCache::Find(std::string_view text, std::int32_t width) const {
  const auto it = fits_.find(KeyOf(text, width));
  return it == fits_.end() ? nullptr : &it->second;
}

void TextFitCache::Store(std::string_view text, std::int32_t width, Fit fit) {
  if (fits_.size() >= kCapacity) fits_.clear();
  fits_[KeyOf(text, width)] = fit;
}

void FillScreen(Canvas& c, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, TColor color) {
  c.SetPenColor(color);
  c.SetBrushColor(color);
  c.SetBrushStyle(BrushStyle::Solid);
  c.Rectangle(x1, y1, x2, y2);
}

// A text never needs a cell taller than eight times the surface is wide; the bound only keeps a
// face without glyphs from growing the font for ever.
std::int32_t FitHeightLimit(std::int32_t width) { return 8 * width + 64; }

std::int32_t FitStartHeight(std::int32_t width, int cells) { return cells > 0 ? 2 * (width / cells) : 0; }

namespace {

std::int32_t WidthAt(Canvas& c, std::string_view text, std::int32_t h) {
  c.SetFontHeight(h);
  return c.TextWidth(text);
}

}  // namespace

std::int32_t FitTextHeight(Canvas& c, std::int32_t width, std::string_view text) {
  const int cells = HalfWidthCells(text);
  const std::int32_t start = FitStartHeight(width, cells);
  // Measured in bold from the start, so a card comes out the same after any drawing.
  c.SetFontBold(true);
  if (cells == 0) {
    c.SetFontHeight(start);
    return start;
  }
  const std::int32_t limit = FitHeightLimit(width);
  std::int32_t lo = start;  // the text is narrower than `width` here...
  std::int32_t wlo = WidthAt(c, text, lo);
  if (wlo >= width || lo >= limit) return lo;
  std::int32_t hi = -1;  // ...and at least `width` wide here, once found
  std::int32_t whi = 0;
  while (hi < 0 || hi - lo > 1) {
    std::int64_t guess;
    if (hi < 0) {
      // Width grows about in proportion to the height: aim straight at the width.
      guess = wlo > 0 ? (static_cast<std::int64_t>(lo) * width + wlo - 1) / wlo : 2 * static_cast<std::int64_t>(lo) + 1;
      if (guess <= lo) guess = lo + 1;
      if (guess > limit) guess = limit;
    } else {
      guess = lo + (static_cast<std::int64_t>(width - wlo) * (hi - lo) + (whi - wlo) - 1) / (whi - wlo > 0 ? whi - wlo : 1);
      if (guess <= lo) guess = lo + 1;
      if (guess >= hi) guess = hi - 1;
    }
    const auto g = static_cast<std::int32_t>(guess);
    const std::int32_t wg = WidthAt(c, text, g);
    if (wg >= width) {
      hi = g;
      whi = wg;
      // Most fits land here: check the height just below, and stop if it is too narrow.
      if (hi - lo > 1) {
        const std::int32_t wb = WidthAt(c, text, hi - 1);
        if (wb < width) {
          lo = hi - 1;
          wlo = wb;
        } else {
          hi -= 1;
          whi = wb;
        }
      }
    } else {
      lo = g;
      wlo = wg;
      if (g >= limit) {
        c.SetFontHeight(g);
        return g;
      }
    }
  }
  c.SetFontHeight(hi);
  return hi;
}

void DrawFitText(Canvas& c, std::int32_t width, std::int32_t height, TColor color, std::string_view text) {
  if (text.empty()) return;
  std::int32_t h;
  std::int32_t tw;
  TextFitCache* cache = c.FitCache();
  if (const TextFitCache::Fit* fit = cache ? cache->Find(text, width) : nullptr) {
    h = fit->height;
    tw = fit->textWidth;
    c.SetFontBold(true);
    c.SetFontHeight(h);
  } else {
    h = FitTextHeight(c, width, text);
    tw = c.TextWidth(text);
    if (cache) cache->Store(text, width, {h, tw});
  }
  c.SetFontColor(color);
  c.SetBrushStyle(BrushStyle::Clear);
  const std::int32_t x = (width / 2) - (tw / 2);
  const std::int32_t y = (height / 2) - (h / 2);
  c.TextOut(x, y, text);
}

}  // namespace numbario
