// Multiplication and division tables.
#include "drills/table_drill.h"

#include <cstddef>

namespace numbario {

namespace {

// Every fact of the ticked rows into QuestList[1..n], rows ascending and k ascending within a
// row; rows[i] ticks row firstRow + i. card(r, k) gives the card of row r and factor k.
template <std::size_t N, typename Card>
void EnumerateRows(DrillState& s, const std::array<bool, N>& rows, int firstRow, bool with0, bool with10,
                   Card card) {
  // Each row gives at most 11 cards (k from 0 to 10), so the fullest deck still fits the deck.
  static_assert(N * 11 <= kMaxQuests);
  const int lo = with0 ? 0 : 1;
  const int hi = with10 ? 10 : 9;
  int n = 0;
  for (std::size_t i = 0; i < N; ++i) {
    if (!rows[i]) continue;
    const int r = firstRow + static_cast<int>(i);
    for (int k = lo; k <= hi; ++k) s.QuestList[static_cast<std::size_t>(++n)] = card(r, k);
  }
  s.QuestNum = n;
}

}  // namespace

void MakeQuest99(DrillState& s, const std::array<bool, 11>& rows, bool with0, bool with10) {
  EnumerateRows(s, rows, 0, with0, with10, [](int r, int k) { return TQuest{r, k, r * k}; });
}

void MakeQuestW99(DrillState& s, const std::array<bool, 10>& rows, bool with0, bool with10) {
  EnumerateRows(s, rows, 1, with0, with10, [](int r, int k) { return TQuest{r * k, r, k}; });
}

std::int32_t Answer99(const TQuest& q) { return q.Num3; }
std::int32_t AnswerW99(const TQuest& q) { return q.Num3; }

CardTexts Texts99(const TQuest& q) {
  return {std::to_string(q.Num1) + "\u00D7" + std::to_string(q.Num2), AnswerText(Answer99(q))};
}

CardTexts TextsW99(const TQuest& q) {
  return {std::to_string(q.Num1) + "\u00F7" + std::to_string(q.Num2), AnswerText(AnswerW99(q))};
}

}  // namespace numbario
