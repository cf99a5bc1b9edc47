// Filling the card surface and writing one text that fills the surface's width.
#pragma once

#include <cstdint>
#include <string_view>

#include "draw/canvas.h"

namespace numbario {

// Fills the box (x1, y1)-(x2, y2) in one colour, the pen in the same colour.
void FillScreen(Canvas& c, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, TColor color);

// The smallest font height, counting up from 2 x (width div cells), at which the bold text is at
// least `width` pixels wide. Leaves the canvas bold at that height.
std::int32_t FitTextHeight(Canvas& c, std::int32_t width, std::string_view text);

// Writes the text bold in `color`, as high as FitTextHeight says, centred on the surface; not clipped.
void DrawFitText(Canvas& c, std::int32_t width, std::int32_t height, TColor color, std::string_view text);

}  // namespace numbario
