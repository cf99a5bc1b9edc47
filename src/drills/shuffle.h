// The in-place deck shuffles and the generation loop of the random drills.
#pragma once

#include "drills/drill_state.h"
#include "drills/random_source.h"

namespace numbario {

// Swaps each position 1..QuestNum in turn with one drawn from all positions (possibly itself).
void ShuffleQuestList(DrillState& s, RandomSource& rnd);

// The same on QuestOrder[1..m].
void ShuffleQuestOrder(DrillState& s, int m, RandomSource& rnd);

// Fills QuestList[1..QuestNum] with cards whose keys differ pairwise, in order of acceptance.
// draw(card, rnd) makes all draws of a candidate straight into its slot; accept(card) tests the
// pattern's limits; key(card) identifies the card. A rejected candidate is overwritten in place.
// The caller keeps QuestNum at or below the pattern's supply, or the loop never ends.
template <typename Draw, typename Accept, typename Key>
void DrawUntilDistinct(DrillState& s, RandomSource& rnd, Draw draw, Accept accept, Key key) {
  int i = 1;
  while (i <= s.QuestNum) {
    TQuest& candidate = s.QuestList[i];
    draw(candidate, rnd);
    if (!accept(candidate)) continue;
    const auto k = key(candidate);
    bool seen = false;
    for (int j = 1; j < i; ++j) {
      if (key(s.QuestList[j]) == k) {
        seen = true;
        break;
      }
    }
    if (!seen) ++i;
  }
}

}  // namespace numbario
