// Clock reading: the deck of distinct times, the dialog's count rule and the answer in words.
#pragma once

#include <cstdint>
#include <string>

#include "drills/count_field.h"
#include "drills/drill_state.h"
#include "drills/random_source.h"

namespace numbario {

// Fills QuestList[1..QuestNum] with distinct times for a step code (0, 30, 10, 5 or 1);
// any other step leaves the deck untouched.
void MakeQuestClock(DrillState& s, RandomSource& rnd, int step);

// The time in words: " 3じ " for a whole hour, "7じ45ふん" otherwise.
std::string ClockAnswerText(std::int32_t hour, std::int32_t minute);

}  // namespace numbario
