// Numbers 1 to 10: the deck of a range, in ascending or shuffled order.
#pragma once

#include "drills/drill_state.h"
#include "drills/random_source.h"

namespace numbario {

// Range 0 gives 1..5, 1 gives 6..10, 2 gives 1..10 in QuestOrder; shuffled when asked.
void MakeQuestNum(DrillState& s, RandomSource& rnd, int range, bool shuffled);

}  // namespace numbario
