// The fitted height found by growing the font one pixel at a time: the reference the search must agree with.
#pragma once

#include "draw/fit_text.h"
#include "drills/card_text.h"

namespace numbario::testing {

inline std::int32_t FitTextHeightByGrowth(Canvas& c, std::int32_t width, std::string_view text) {
  const int cells = HalfWidthCells(text);
  std::int32_t h = FitStartHeight(width, cells);
  c.SetFontBold(true);
  c.SetFontHeight(h);
  if (cells == 0) return h;
  const std::int32_t limit = FitHeightLimit(width);
  while (width > c.TextWidth(text) && h < limit) {
    h += 1;
    c.SetFontHeight(h);
  }
  return h;
}

}  // namespace numbario::testing
