// Composition and decomposition.
#include "drills/what_drill.h"

#include <string>

#include "drills/shuffle.h"

namespace numbario {

// Each whole gives whole - 1 rows, 2 + 3 + ... + 9 = 44 in total. The offsets in kWhatPatterns
// rest on this order: wholes 3, 4 and 5 fill rows 1..9, so the rows of 6 start at 10, which is
// offset 9 plus 1.
void MakeWhatTable(DrillState& s) {
  int row = 1;
  for (int whole = 3; whole <= 10; ++whole) {
    for (int first = 1; first < whole; ++first) s.QuestList[row++] = TQuest{first, whole - first, whole};
  }
}

void MakeQuestWhat(DrillState& s, RandomSource& rnd, int pattern, bool shuffled) {
  if (pattern < 0 || pattern >= static_cast<int>(kWhatPatterns.size())) return;
  const WhatPattern& p = kWhatPatterns[static_cast<std::size_t>(pattern)];
  MakeWhatTable(s);
  // The order holds table rows, not positions in the pattern: pattern 1 (offset 9, count 5) lists
  // rows 10..14.
  for (int k = 1; k <= p.count; ++k) s.QuestOrder[k] = k + p.offset;
  if (shuffled) ShuffleQuestOrder(s, p.count, rnd);
  s.QuestNum = p.count;
}

std::int32_t AnswerWhat(const TQuest& row, int pattern) {
  return pattern >= kFirstDecomposition ? row.Num2 : row.Num3;
}

CardTexts TextsWhat(const TQuest& row, int pattern) {
  const std::string answer = AnswerText(AnswerWhat(row, pattern));
  if (pattern >= kFirstDecomposition) {
    // "□" (U+25A1) stands for the missing second part.
    return {std::to_string(row.Num3) + "は" + std::to_string(row.Num1) + "と□", answer};
  }
  return {std::to_string(row.Num1) + "と" + std::to_string(row.Num2) + "で", answer};
}

}  // namespace numbario
