// Composition and decomposition of 3 to 10: the table of 44 splits, the deck and the card texts.
#pragma once

#include "drills/card_text.h"
#include "drills/drill_state.h"
#include "drills/random_source.h"

namespace numbario {

// Writes every split of 3..10 into QuestList[1..44]: (first part, second part, whole).
void MakeWhatTable(DrillState& s);

// Builds the table and lists the rows of pattern 0..11 in QuestOrder, shuffled when asked.
void MakeQuestWhat(DrillState& s, RandomSource& rnd, int pattern, bool shuffled);

// "2と3で" / "  5  " for composition (patterns 0..5), "5は2と□" / "  3  " for decomposition.
CardTexts TextsWhat(const TQuest& row, int pattern);

}  // namespace numbario
