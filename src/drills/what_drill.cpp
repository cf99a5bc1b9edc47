// Composition and decomposition.
#include "drills/what_drill.h"

namespace numbario {

void MakeWhatTable(DrillState& s) { (void)s; }

void MakeQuestWhat(DrillState& s, RandomSource& rnd, int pattern, bool shuffled) {
  (void)s; (void)rnd; (void)pattern; (void)shuffled;
}

CardTexts TextsWhat(const TQuest& row, int pattern) {
  (void)pattern;
  return {std::to_string(row.Num1) + "と" + std::to_string(row.Num2) + "で", AnswerText(row.Num3)};
}

}  // namespace numbario
