// Filling the card surface and writing one text that fills the surface's width and stays whole on it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "draw/canvas.h"

namespace numbario {

// Fitted heights of texts on one face, so a repaint or a step back costs no measuring.
// Bounded: when full it starts afresh, so a long run of resizes cannot grow it.
class TextFitCache {
 public:
  struct Fit {
    std::int32_t height;     // the fitted cell height
    std::int32_t textWidth;  // the bold text's width at that height
  };

  // By the text and the surface's width and height.
  const Fit* Find(std::string_view text, std::int32_t width, std::int32_t height) const;
  void Store(std::string_view text, std::int32_t width, std::int32_t height, Fit fit);
  std::size_t size() const { return fits_.size(); }

  static constexpr std::size_t kCapacity = 4096;

 private:
  static std::string KeyOf(std::string_view text, std::int32_t width, std::int32_t height);
  std::unordered_map<std::string, Fit> fits_;
};

// Fills the box (x1, y1)-(x2, y2) in one colour, the pen in the same colour.
void FillScreen(Canvas& c, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, TColor color);

// The width rule: the smallest font height, counting up from 2 x (width div cells), at which the
// bold text is at least `width` pixels wide. Found by a search over the height (a handful of
// measurements); leaves the canvas bold at that height.
std::int32_t WidthFitHeight(Canvas& c, std::int32_t width, std::string_view text);

// The ink of a fitted text keeps this percent of the surface's width clear at each side, and of
// its height at the top and the bottom.
inline constexpr std::int32_t kInkMarginPercent = 1;

// Whether the bold text at cell height `h`, centred on a width x height surface as DrawFitText
// writes it, has all its ink inside the surface with the margin. Leaves the canvas bold at `h`.
bool InkFits(Canvas& c, std::int32_t width, std::int32_t height, std::int32_t h, std::string_view text);

// The width rule's height, or where that would put ink past the margin, a height below it at which
// the ink fits and one pixel more does not (never below 1), found in a few measurements since the
// ink grows about in proportion to the height. A surface with a side of 0 or less keeps the width
// rule. Leaves the canvas bold at the height found.
std::int32_t FitTextHeight(Canvas& c, std::int32_t width, std::int32_t height, std::string_view text);

// Where the search starts for a text of `cells` half-width cells (0 for an empty text), and the
// height it never passes.
std::int32_t FitStartHeight(std::int32_t width, int cells);
std::int32_t FitHeightLimit(std::int32_t width);

// Writes the text bold in `color`, as high as FitTextHeight says, centred on the surface; not clipped.
// Uses the canvas's fit cache when it has one.
void DrawFitText(Canvas& c, std::int32_t width, std::int32_t height, TColor color, std::string_view text);

}  // namespace numbario
