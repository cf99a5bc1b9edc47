// Drill states the tests start from: a run part-way through that a dialog must start anew or leave alone.
#pragma once

#include "drills/drill_state.h"

namespace numbario::testing {

// A subtraction drill of seven cards in random order, shown on the answer of card 3, with pattern
// `questOp` chosen earlier; its first card is 8 - 3.
inline DrillState SubtractionOnTheAnswerOfCard3(std::int32_t questOp) {
  DrillState s;
  SetColorDefaults(s);
  s.CardKind = kSubKind;
  s.QuestNum = 7;
  s.QuestIndex = 3;
  s.AnswerShown = 1;
  s.QuestOp = questOp;
  s.RandomOrder = 1;
  s.QuestOrder[1] = 99;
  s.QuestList[1] = {8, 3, 0};
  return s;
}

}  // namespace numbario::testing
