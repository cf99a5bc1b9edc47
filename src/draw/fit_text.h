// Filling the card surface and writing one text that fills the surface's width.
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

  const Fit* Find(std::string_view text, std::int32_t width) const;
  void Store(std::string_view text, std::int32_t width, Fit fit);
  std::size_t size() const { return fits_.size(); }

  static constexpr std::size_t kCapacity = 4096;

 private:
  static std::string KeyOf(std::string_view text, std::int32_t width);
  std::unordered_map<std::string, Fit> fits_;
};

// Fills the box (x1, y1)-(x2, y2) in one colour, the pen in the same colour.
void FillScreen(Canvas& c, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, TColor color);

// The smallest font height, counting up from 2 x (width div cells), at which the bold text is at
// least `width` pixels wide. Found by a search over the height (a handful of measurements); leaves
// the canvas bold at that height.
std::int32_t FitTextHeight(Canvas& c, std::int32_t width, std::string_view text);

// Where the search starts for a text of `cells` half-width cells (0 for an empty text), and the
// height it never passes.
std::int32_t FitStartHeight(std::int32_t width, int cells);
std::int32_t FitHeightLimit(std::int32_t width);

// Writes the text bold in `color`, as high as FitTextHeight says, centred on the surface; not clipped.
// Uses the canvas's fit cache when it has one.
void DrawFitText(Canvas& c, std::int32_t width, std::int32_t height, TColor color, std::string_view text);

}  // namespace numbario
