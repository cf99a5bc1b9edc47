// A random source that returns a scripted sequence, then falls back to a seeded generator.
#pragma once

#include <deque>
#include <initializer_list>
#include <random>
#include <vector>

#include "drills/random_source.h"

namespace numbario::testing {

class ScriptedRandom final : public RandomSource {
 public:
  ScriptedRandom() = default;
  ScriptedRandom(std::initializer_list<std::int32_t> script) : script_(script) {}
  explicit ScriptedRandom(unsigned seed) : engine_(seed) {}

  std::int32_t Random(std::int32_t n) override {
    calls.push_back(n);
    if (!script_.empty()) {
      const std::int32_t r = script_.front();
      script_.pop_front();
      return r;
    }
    if (n <= 0) return 0;
    return std::uniform_int_distribution<std::int32_t>(0, n - 1)(engine_);
  }

  std::vector<std::int32_t> calls;  // the n of every call, in order

 private:
  std::deque<std::int32_t> script_;
  std::mt19937 engine_{12345};
};

}  // namespace numbario::testing
