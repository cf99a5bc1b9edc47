// The one seam for randomness: the program's clock-seeded generator, a deck's seeded generator, or a test's script.
#pragma once

#include <cstdint>

namespace numbario {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A uniform integer from 0 to n - 1; 0 when n <= 0.
  virtual std::int32_t Random(std::int32_t n) = 0;
};

// PCG32 (O'Neill's XSH-RR output on a 64-bit LCG), written out so that a seed deals the same
// numbers with every compiler and standard library.
class Pcg32 {
 public:
  explicit Pcg32(std::uint64_t seed, std::uint64_t stream = 0xda3e39cb94b95bdbULL);
  std::uint32_t Next();
  // Uniform in 0..bound - 1 by rejection of the 2^32 mod bound lowest values: no bias. bound >= 1.
  std::uint32_t Below(std::uint32_t bound);

 private:
  std::uint64_t state_ = 0;
  std::uint64_t inc_ = 1;
};

// A deck's generator: the same seed deals the same deck.
class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
  std::int32_t Random(std::int32_t n) override;

 private:
  Pcg32 engine_;
};

// The program-wide generator, seeded once from the clock.
class ClockRandom final : public RandomSource {
 public:
  ClockRandom();
  std::int32_t Random(std::int32_t n) override;

 private:
  Pcg32 engine_;
};

// A new deck's seed: 32 bits drawn as two halves from the program's generator.
std::uint32_t NewDeckSeed(RandomSource& rnd);

}  // namespace numbario
