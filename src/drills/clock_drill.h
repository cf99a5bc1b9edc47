// Clock reading: the deck of distinct times, the dialog's count rule and the answer in words.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "drills/count_field.h"
#include "drills/drill_state.h"
#include "drills/pattern.h"
#include "drills/random_source.h"

namespace numbario {

// One item of the clock dialog's pattern list. Every card is an hour (Num1, 1 to 12) and a minute
// (Num2); cards with the same time count as the same card.
struct ClockPattern {
  int step;                // the step code MakeQuestClock takes
  const char* countLabel;  // the label beside the count field: the number of distinct times
  int countCap;            // a larger count is lowered to this and the field shows it; 0 for none
  DrawPattern pattern;     // caption, draws, key and the supply of distinct times
};

// The five patterns in the order of the dialog's list.
std::span<const ClockPattern> ClockPatterns();

// The step code of a pattern item; -1 for no item.
int ClockStepCode(int item);

// Fills QuestList[1..QuestNum] with distinct times for a step code (0, 30, 10, 5 or 1);
// any other step leaves the deck untouched. A count beyond what the pattern can supply is
// lowered to that supply, so the drawing always ends.
void MakeQuestClock(DrillState& s, RandomSource& rnd, int step);

// The clock dialog's count rule for the typed integer n and the selected pattern item: the whole
// and half hours stop at 12 and write "12" into the field; then 1..40 with nothing written back.
CountOutcome ClockCount(std::int32_t n, int item);

// What follows a number of minutes, by its last digit: "ぷん" after 0, 1, 3, 6 and 8 (10ぷん, 8ぷん),
// "ふん" after the others (45ふん, 4ふん).
const char* MinuteSuffix(std::int32_t minutes);

// The time in words: " 3じ " for a whole hour, "7じ45ふん" otherwise.
std::string ClockAnswerText(std::int32_t hour, std::int32_t minute);

}  // namespace numbario
