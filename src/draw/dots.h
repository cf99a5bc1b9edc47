// The dot picture of the numbers 1 to 10: one or two left-aligned rows of five.
#pragma once

#include <cstdint>

#include "draw/canvas.h"

namespace numbario {

// Draws `count` dots placed by the scale alone; width and height of the surface do not enter the
// picture. The outline uses whatever pen width the canvas has.
void DrawDots(Canvas& c, std::int32_t width, std::int32_t height, std::int32_t count, float scaleRate, TColor color);

}  // namespace numbario
