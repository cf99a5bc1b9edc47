// The deck shuffles with a scripted generator, and the distinctness loop of the random drills.
#include <gtest/gtest.h>

#include "drills/shuffle.h"
#include "support/scripted_random.h"

namespace numbario {
namespace {

using testing::ScriptedRandom;

// Pins down the deck's two shuffles and the draw-until-distinct loop with a scripted generator.
// Each test fills a DrillState, runs one operation and compares the deck and the draws it took. In
// the shuffles a scripted value v means position v + 1, since decks start at slot 1.
TEST(ShuffleQuestOrder, SwapsEachPositionWithTheDrawnOne) {
  DrillState s;
  for (int i = 1; i <= 5; ++i) s.QuestOrder[i] = i;
  ScriptedRandom rnd{4, 0, 0, 1, 4};  // r = 5, 1, 1, 2, 5
  ShuffleQuestOrder(s, 5, rnd);
  EXPECT_EQ((std::vector<int>(s.QuestOrder.begin() + 1, s.QuestOrder.begin() + 6)), (std::vector<int>{3, 4, 2, 5, 1}));
  EXPECT_EQ(rnd.calls, (std::vector<int>{5, 5, 5, 5, 5}));
}

TEST(ShuffleQuestList, MovesWholeCardsAndDrawsFromAllPositions) {
  DrillState s;
  s.QuestNum = 3;
  s.QuestList[1] = {1, 2, 3};
  s.QuestList[2] = {4, 5, 6};
  s.QuestList[3] = {7, 8, 9};
  s.QuestList[4] = {99, 99, 99};  // behind the deck: never touched
  ScriptedRandom rnd{2, 2, 0};    // r = 3, 3, 1
  ShuffleQuestList(s, rnd);
  // swap 1<->3: 789 456 123; swap 2<->3: 789 123 456; swap 3<->1: 456 123 789
  EXPECT_EQ(s.QuestList[1], (TQuest{4, 5, 6}));
  EXPECT_EQ(s.QuestList[2], (TQuest{1, 2, 3}));
  EXPECT_EQ(s.QuestList[3], (TQuest{7, 8, 9}));
  EXPECT_EQ(s.QuestList[4], (TQuest{99, 99, 99}));
  // Each step draws below QuestNum, also when earlier positions are done, so the bounds are 3, 3,
  // 3 and not 3, 2, 1.
  EXPECT_EQ(rnd.calls, (std::vector<int>{3, 3, 3}));
}

TEST(ShuffleQuestList, EmptyDeckDrawsNothingAndOneCardStays) {
  DrillState s;
  s.QuestList[1] = {5, 6, 30};
  ScriptedRandom none;
  ShuffleQuestList(s, none);
  EXPECT_TRUE(none.calls.empty());
  s.QuestNum = 1;
  // A draw below 1 can only give 0, so the single card swaps with itself.
  ScriptedRandom one;
  ShuffleQuestList(s, one);
  EXPECT_EQ(one.calls, (std::vector<int>{1}));
  EXPECT_EQ(s.QuestList[1], (TQuest{5, 6, 30}));
}

TEST(DrawUntilDistinct, RejectsEarlierKeysAndOverwritesTheSlot) {
  DrillState s;
  s.QuestNum = 3;
  s.QuestList[4] = {42, 42, 42};
  // Draws (Num1 only): 1, 2, 1 (equals slot 1, two slots back), 9 (fails the test), 3.
  ScriptedRandom rnd{1, 2, 1, 9, 3};
  std::vector<int> drawnInto;
  DrawUntilDistinct(
      s, rnd,
      [&](TQuest& q, RandomSource& r) {
        q.Num1 = r.Random(10);
        // The distance from slot 0 is the slot being filled, so a rejected draw shows up as a
        // repeated number.
        drawnInto.push_back(static_cast<int>(&q - &s.QuestList[0]));
      },
      [](const TQuest& q) { return q.Num1 < 5; }, [](const TQuest& q) { return q.Num1; });
  EXPECT_EQ(s.QuestList[1].Num1, 1);
  EXPECT_EQ(s.QuestList[2].Num1, 2);
  EXPECT_EQ(s.QuestList[3].Num1, 3);
  EXPECT_EQ(s.QuestList[4], (TQuest{42, 42, 42}));
  // Slot 3 comes up three times, as both rejected draws were written there before the accepted one
  // replaced them.
  EXPECT_EQ(drawnInto, (std::vector<int>{1, 2, 3, 3, 3}));
}

}  // namespace
}  // namespace numbario
