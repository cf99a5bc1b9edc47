// Surface filling, and text that fills the surface's width with its ink inside the surface.
#include "draw/fit_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "drills/card_text.h"

namespace numbario {

std::string TextFitCache::KeyOf(std::string_view text, std::int32_t width, std::int32_t height) {
  std::string key = std::to_string(width);
  key += 'x';
  key += std::to_string(height);
  key += '\n';
  key += text;
  return key;
}

const TextFitCache::Fit* TextFitCache::Find(std::string_view text, std::int32_t width, std::int32_t height) const {
  const auto it = fits_.find(KeyOf(text, width, height));
  return it == fits_.end() ? nullptr : &it->second;
}

void TextFitCache::Store(std::string_view text, std::int32_t width, std::int32_t height, Fit fit) {
  if (fits_.size() >= kCapacity) fits_.clear();
  fits_[KeyOf(text, width, height)] = fit;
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

// The width rule's height; `textWidth` gets the bold text's width there (0 for an empty text).
std::int32_t WidthRule(Canvas& c, std::int32_t width, std::string_view text, std::int32_t& textWidth) {
  textWidth = 0;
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
  textWidth = wlo;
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
        textWidth = wg;
        return g;
      }
    }
  }
  c.SetFontHeight(hi);
  textWidth = whi;
  return hi;
}

}  // namespace

std::int32_t WidthFitHeight(Canvas& c, std::int32_t width, std::string_view text) {
  std::int32_t textWidth = 0;
  return WidthRule(c, width, text, textWidth);
}

namespace {

// The text measured at one cell height: its width, its ink, and whether that ink fits.
struct InkProbe {
  std::int32_t textWidth = 0;
  InkBox ink;
  bool fits = false;
};

bool InkInside(std::int32_t width, std::int32_t height, std::int32_t h, std::int32_t textWidth, const InkBox& ink) {
  if (ink.empty()) return true;
  // Where DrawFitText puts the cell's top-left corner.
  const std::int64_t x = (width / 2) - (textWidth / 2);
  const std::int64_t y = (height / 2) - (h / 2);
  const std::int64_t sideMargin = static_cast<std::int64_t>(kInkMarginPercent) * width;   // x 100
  const std::int64_t endMargin = static_cast<std::int64_t>(kInkMarginPercent) * height;   // x 100
  return 100 * (x + ink.left) >= sideMargin && 100 * (width - (x + ink.right)) >= sideMargin &&
         100 * (y + ink.top) >= endMargin && 100 * (height - (y + ink.bottom)) >= endMargin;
}

InkProbe ProbeAt(Canvas& c, std::int32_t width, std::int32_t height, std::int32_t h, std::string_view text) {
  c.SetFontHeight(h);
  InkProbe p;
  p.textWidth = c.TextWidth(text);
  p.ink = c.TextInk(text);
  p.fits = InkInside(width, height, h, p.textWidth, p.ink);
  return p;
}

// The height at which the ink probed at `h` would just reach the margin, were the ink to grow in
// proportion to the height about the cell's centre; rounded down.
std::int64_t ProportionalHeight(std::int32_t width, std::int32_t height, std::int32_t h, const InkProbe& p) {
  const double cx = p.textWidth / 2.0;
  const double cy = h / 2.0;
  const double reachX = std::max(cx - p.ink.left, p.ink.right - cx);
  const double reachY = std::max(cy - p.ink.top, p.ink.bottom - cy);
  const double allowX = width * (50.0 - kInkMarginPercent) / 100.0;
  const double allowY = height * (50.0 - kInkMarginPercent) / 100.0;
  double f = std::numeric_limits<double>::infinity();
  if (reachX > 0) f = std::min(f, allowX / reachX);
  if (reachY > 0) f = std::min(f, allowY / reachY);
  if (!std::isfinite(f)) return h;
  return static_cast<std::int64_t>(std::floor(h * f));
}

}  // namespace

bool InkFits(Canvas& c, std::int32_t width, std::int32_t height, std::int32_t h, std::string_view text) {
  c.SetFontBold(true);
  return ProbeAt(c, width, height, h, text).fits;
}

std::int32_t FitTextHeight(Canvas& c, std::int32_t width, std::int32_t height, std::string_view text) {
  std::int32_t wideWidth = 0;
  const std::int32_t wide = WidthRule(c, width, text, wideWidth);
  if (width <= 0 || height <= 0 || wide <= 1 || HalfWidthCells(text) == 0) return wide;
  // The width there is known: only the ink is measured.
  InkProbe p;
  p.textWidth = wideWidth;
  p.ink = c.TextInk(text);
  p.fits = InkInside(width, height, wide, p.textWidth, p.ink);
  if (p.fits) return wide;
  // The ink fits at `lo` and not at `hi`; 1, the least height, is taken whatever its ink.
  std::int32_t lo = 1;
  std::int32_t hi = wide;
  std::int64_t guess = ProportionalHeight(width, height, wide, p);
  while (hi - lo > 1) {
    const auto g = static_cast<std::int32_t>(std::clamp<std::int64_t>(guess, lo + 1, hi - 1));
    p = ProbeAt(c, width, height, g, text);
    if (p.fits) {
      lo = g;
      guess = g + 1;  // the guess is seldom short by more than a pixel: the height just above
    } else {
      hi = g;
      guess = std::min<std::int64_t>(ProportionalHeight(width, height, g, p), g - 1);
    }
  }
  c.SetFontHeight(lo);
  return lo;
}

void DrawFitText(Canvas& c, std::int32_t width, std::int32_t height, TColor color, std::string_view text) {
  if (text.empty()) return;
  std::int32_t h;
  std::int32_t tw;
  TextFitCache* cache = c.FitCache();
  if (const TextFitCache::Fit* fit = cache ? cache->Find(text, width, height) : nullptr) {
    h = fit->height;
    tw = fit->textWidth;
    c.SetFontBold(true);
    c.SetFontHeight(h);
  } else {
    h = FitTextHeight(c, width, height, text);
    tw = c.TextWidth(text);
    if (cache) cache->Store(text, width, height, {h, tw});
  }
  c.SetFontColor(color);
  c.SetBrushStyle(BrushStyle::Clear);
  const std::int32_t x = (width / 2) - (tw / 2);
  const std::int32_t y = (height / 2) - (h / 2);
  c.TextOut(x, y, text);
}

}  // namespace numbario
