// The dot picture.
#include "draw/dots.h"

#include <algorithm>

#include "draw/scaled_len.h"

namespace numbario {

namespace {

constexpr int kDotsPerRow = 5;

// Design lengths of the 775 x 484 card.
constexpr double kFirstCentreX = 106;
constexpr double kStep = 140;
constexpr double kRadius = 35;
constexpr double kFirstRowY = 150;
constexpr double kSecondRowY = 300;

}  // namespace

void DrawDots(Canvas& c, std::int32_t width, std::int32_t height, std::int32_t count, float scaleRate, TColor color) {
  (void)width;
  (void)height;
  c.SetBrushStyle(BrushStyle::Solid);
  c.SetBrushColor(color);
  c.SetPenColor(color);

  // Each length is turned into pixels on its own before they are combined, so every dot of a
  // picture has the same size and the gaps stay equal.
  const std::int32_t x0 = ScaledLen(scaleRate, kFirstCentreX);
  const std::int32_t step = ScaledLen(scaleRate, kStep);
  const std::int32_t r = ScaledLen(scaleRate, kRadius);
  const std::int32_t y1 = ScaledLen(scaleRate, kFirstRowY);
  const std::int32_t y2 = ScaledLen(scaleRate, kSecondRowY);

  auto row = [&](std::int32_t y, std::int32_t dots) {
    for (std::int32_t k = 0; k < dots; ++k) {
      const std::int32_t x = x0 + k * step;
      c.Ellipse(x - r, y - r, x + r, y + r);
    }
  };
  row(y1, std::min(count, kDotsPerRow));
  row(y2, count - kDotsPerRow);
}

}  // namespace numbario
