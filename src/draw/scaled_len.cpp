// Scaling of design lengths.
#include "draw/scaled_len.h"

#include <cmath>

namespace numbario {

std::int32_t RoundHalfEven(long double x) {
  // nearbyintl rounds in the current mode, which is to-nearest-even unless someone changed it.
  const long double r = std::nearbyintl(x);
  if (!(r >= -2147483648.0L && r <= 2147483647.0L)) return r > 0 ? INT32_MAX : INT32_MIN;
  return static_cast<std::int32_t>(r);
}

std::int32_t ScaledLen(float scaleRate, double length) {
  return RoundHalfEven(static_cast<long double>(scaleRate) * static_cast<long double>(length));
}

}  // namespace numbario
