// Two-number addition.
#include "drills/calc_add.h"

namespace numbario {

const std::array<DrawPattern, 15> kAddPatterns{};

std::optional<int> MakeQuest2P(DrillState& s, RandomSource& rnd, int pattern) {
  (void)s; (void)rnd; (void)pattern;
  return std::nullopt;
}

CardTexts Texts2P(const TQuest& q) {
  return {std::to_string(q.Num1) + "+" + std::to_string(q.Num2), AnswerText(q.Num1 + q.Num2)};
}

}  // namespace numbario
