// Two-number subtraction.
#include "drills/calc_sub.h"

namespace numbario {

const std::array<DrawPattern, 16> kSubPatterns{};

std::optional<int> MakeQuest2M(DrillState& s, RandomSource& rnd, int pattern) {
  (void)s; (void)rnd; (void)pattern;
  return std::nullopt;
}

CardTexts Texts2M(const TQuest& q) {
  return {std::to_string(q.Num1) + "-" + std::to_string(q.Num2), AnswerText(q.Num1 - q.Num2)};
}

}  // namespace numbario
