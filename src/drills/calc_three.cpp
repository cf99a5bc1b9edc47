// Three-number calculations.
#include "drills/calc_three.h"

namespace numbario {

const std::array<DrawPattern, 11> kThreePatterns{};

std::optional<int> MakeQuest3(DrillState& s, RandomSource& rnd, int pattern) {
  (void)s; (void)rnd; (void)pattern;
  return std::nullopt;
}

CardTexts Texts3(const TQuest& q, int pattern) {
  (void)pattern;
  return {std::to_string(q.Num1) + "+" + std::to_string(q.Num2) + "+" + std::to_string(q.Num3),
          AnswerText(q.Num1 + q.Num2 + q.Num3)};
}

}  // namespace numbario
