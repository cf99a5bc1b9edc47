// Composition and decomposition of 3 to 10: the table of 44 splits, the deck and the card texts.
#pragma once

#include <array>

#include "drills/card_text.h"
#include "drills/drill_state.h"
#include "drills/random_source.h"

namespace numbario {

// The rows of the split table: every whole 3..10, every first part 1..whole - 1.
inline constexpr int kWhatTableRows = 44;

// One item of the pattern list: it lists the table rows offset + 1 .. offset + count.
struct WhatPattern {
  const char* caption;  // the item of the dialog's pattern list
  int offset;
  int count;
};

// Items 0..5 compose, 6..11 decompose the same rows. The dot of "3・4・5" is U+30FB.
inline constexpr std::array<WhatPattern, 12> kWhatPatterns{{
    {"3・4・5の合成", 0, 9},
    {"6の合成", 9, 5},
    {"7の合成", 14, 6},
    {"8の合成", 20, 7},
    {"9の合成", 27, 8},
    {"10の合成", 35, 9},
    {"3・4・5の分解", 0, 9},
    {"6の分解", 9, 5},
    {"7の分解", 14, 6},
    {"8の分解", 20, 7},
    {"9の分解", 27, 8},
    {"10の分解", 35, 9},
}};

// Patterns from this index on read a row as a decomposition.
inline constexpr int kFirstDecomposition = 6;

// Writes every split of 3..10 into QuestList[1..44]: (first part, second part, whole), ordered by
// whole, then by first part.
void MakeWhatTable(DrillState& s);

// Builds the table and lists the rows of pattern 0..11 in QuestOrder, shuffled when asked.
// A pattern outside the list changes nothing.
void MakeQuestWhat(DrillState& s, RandomSource& rnd, int pattern, bool shuffled);

// The number a row asks for: the whole for composition (patterns 0..5), the second part for decomposition.
std::int32_t AnswerWhat(const TQuest& row, int pattern);

// "2と3で" / "  5  " for composition (patterns 0..5), "5は2と□" / "  3  " for decomposition.
CardTexts TextsWhat(const TQuest& row, int pattern);

}  // namespace numbario
