// What a card expects as its answer: one number, or the clock's hour and minute.
#pragma once

#include <array>
#include <cstdint>

namespace numbario {

// The most numbers one answer has: the clock's hour and minute.
inline constexpr int kMaxAnswerParts = 2;

struct CardAnswer {
  int count = 1;  // the numbers asked: 1, or 2 on the clock
  std::array<std::int32_t, kMaxAnswerParts> parts{};

  static constexpr CardAnswer Number(std::int32_t n) { return {1, {n, 0}}; }
  static constexpr CardAnswer Time(std::int32_t hour, std::int32_t minute) { return {2, {hour, minute}}; }
  friend bool operator==(const CardAnswer&, const CardAnswer&) = default;
};

}  // namespace numbario
