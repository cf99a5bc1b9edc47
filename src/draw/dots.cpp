// The dot picture.
#include "draw/dots.h"

namespace numbario {

void DrawDots(Canvas& c, std::int32_t width, std::int32_t height, std::int32_t count, float scaleRate, TColor color) {
  (void)c; (void)width; (void)height; (void)count; (void)scaleRate; (void)color;
}

}  // namespace numbario
