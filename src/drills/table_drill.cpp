// Multiplication and division tables.
#include "drills/table_drill.h"

namespace numbario {

void MakeQuest99(DrillState& s, const std::array<bool, 11>& rows, bool with0, bool with10) {
  (void)s; (void)rows; (void)with0; (void)with10;
}

void MakeQuestW99(DrillState& s, const std::array<bool, 10>& rows, bool with0, bool with10) {
  (void)s; (void)rows; (void)with0; (void)with10;
}

CardTexts Texts99(const TQuest& q) {
  return {std::to_string(q.Num1) + "×" + std::to_string(q.Num2), AnswerText(q.Num3)};
}

CardTexts TextsW99(const TQuest& q) {
  return {std::to_string(q.Num1) + "÷" + std::to_string(q.Num2), AnswerText(q.Num3)};
}

}  // namespace numbario
