// Design lengths of the 775 x 484 card turned into pixels of the surface.
#pragma once

#include <cstdint>

namespace numbario {

// scaleRate x length, the product formed in extended precision, rounded half to even.
std::int32_t ScaledLen(float scaleRate, double length);

// Round half to even of an extended-precision real.
std::int32_t RoundHalfEven(long double x);

}  // namespace numbario
