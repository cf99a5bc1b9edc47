// The one seam for randomness: the program's clock-seeded generator, or a test's script.
#pragma once

#include <cstdint>
#include <random>

namespace numbario {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A uniform integer from 0 to n - 1; 0 when n <= 0.
  virtual std::int32_t Random(std::int32_t n) = 0;
};

// The program-wide generator, seeded once from the clock.
class ClockRandom final : public RandomSource {
 public:
  ClockRandom();
  std::int32_t Random(std::int32_t n) override;

 private:
  std::mt19937 engine_;
};

}  // namespace numbario
