// The project's own generator and bounded draw, and the program-wide generator.
#include "drills/random_source.h"

#include <chrono>

namespace numbario {

// The increment is forced odd, which the generator needs for its full period. The order step, add
// seed, step decides which numbers a seed deals.
Pcg32::Pcg32(std::uint64_t seed, std::uint64_t stream) : inc_((stream << 1u) | 1u) {
  Next();
  state_ += seed;
  Next();
}

std::uint32_t Pcg32::Next() {
  const std::uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + inc_;
  const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rot = static_cast<std::uint32_t>(old >> 59u);
  // The mask turns a shift by 32, undefined for 32 bits, into 0 when rot is 0.
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

std::uint32_t Pcg32::Below(std::uint32_t bound) {
  // Unsigned wrap-around gives 2^32 mod bound: for bound 10 it is 6, so results 0 to 5 are drawn
  // again.
  const std::uint32_t threshold = (0u - bound) % bound;
  for (;;) {
    const std::uint32_t r = Next();
    if (r >= threshold) return r % bound;
  }
}

namespace {

std::int32_t DrawBelow(Pcg32& engine, std::int32_t n) {
  if (n <= 0) return 0;
  return static_cast<std::int32_t>(engine.Below(static_cast<std::uint32_t>(n)));
}

}  // namespace

std::int32_t SeededRandom::Random(std::int32_t n) { return DrawBelow(engine_, n); }

ClockRandom::ClockRandom()
    : engine_(static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count())) {}

std::int32_t ClockRandom::Random(std::int32_t n) { return DrawBelow(engine_, n); }

std::uint32_t NewDeckSeed(RandomSource& rnd) {
  // Two separate statements fix which half is drawn first; within one expression that order would
  // be unspecified.
  const auto high = static_cast<std::uint32_t>(rnd.Random(0x10000));
  const auto low = static_cast<std::uint32_t>(rnd.Random(0x10000));
  return (high << 16u) | low;
}

}  // namespace numbario
