// The clock face.
#include "draw/clock_face.h"

namespace numbario {

void DrawClock(Canvas& c, const ClockColors& colors, float scaleRate, std::int32_t cx, std::int32_t cy,
               std::int32_t r, std::int32_t h, std::int32_t m) {
  (void)c; (void)colors; (void)scaleRate; (void)cx; (void)cy; (void)r; (void)h; (void)m;
}

}  // namespace numbario
