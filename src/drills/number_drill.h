// Numbers 1 to 10: the ranges of the dialog and the deck of a range, in ascending or shuffled order.
#pragma once

#include <array>

#include "drills/drill_state.h"
#include "drills/random_source.h"

namespace numbario {

// One item of the range list: the card numbers first, first + 1, ... first + count - 1.
struct NumberRange {
  const char* caption;  // the item of the dialog's range list
  int first;
  int count;
};

// The wave dash in the captions is the full-width tilde U+FF5E.
inline constexpr std::array<NumberRange, 3> kNumberRanges{{
    {"1～5までの数図", 1, 5},
    {"6～10までの数図", 6, 5},
    {"1～10までの数図", 1, 10},
}};

// Range 0 gives 1..5, 1 gives 6..10, 2 gives 1..10 in QuestOrder[1..QuestNum]; shuffled when asked.
// A range outside the list changes nothing.
void MakeQuestNum(DrillState& s, RandomSource& rnd, int range, bool shuffled);

}  // namespace numbario
