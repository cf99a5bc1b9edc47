// The program-wide random generator.
#include "drills/random_source.h"

#include <chrono>

namespace numbario {

ClockRandom::ClockRandom()
    : engine_(static_cast<std::mt19937::result_type>(
          std::chrono::high_resolution_clock::now().time_since_epoch().count())) {}

std::int32_t ClockRandom::Random(std::int32_t n) {
  if (n <= 0) return 0;
  std::uniform_int_distribution<std::int32_t> dist(0, n - 1);
  return dist(engine_);
}

}  // namespace numbario
