// The deck of the numbers 1 to 10 drill: ranges, order and the shuffle's draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "drills/number_drill.h"
#include "support/scripted_random.h"

namespace numbario {
namespace {

using testing::ScriptedRandom;

// Checks the order list that MakeQuestNum builds for a range of numbers, ascending or shuffled.
// Order reads back QuestNum numbers from slot 1 on, and the parameterized tests run every range of
// kRanges both ways. The scripted source records its bounds, which shows when nothing was drawn
// and that a shuffle draws from the whole range.
std::vector<int> Order(const DrillState& s) { return {s.QuestOrder.begin() + 1, s.QuestOrder.begin() + 1 + s.QuestNum}; }

// Slots behind the deck keep what an earlier deck left.
DrillState WithLeftovers() {
  DrillState s;
  // No range holds -1, so a write behind the deck is noticed.
  std::fill(s.QuestOrder.begin(), s.QuestOrder.end(), -1);
  return s;
}

struct RangeCase {
  const char* name;
  int range;
  std::vector<int> ascending;
};

const RangeCase kRanges[] = {
    {"OneToFive", 0, {1, 2, 3, 4, 5}},
    {"SixToTenNotOneToFive", 1, {6, 7, 8, 9, 10}},
    {"OneToTenAllTen", 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
};

// googletest finds this by argument-dependent lookup and prints the name instead of the struct's
// bytes.
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class NumberRanges : public ::testing::TestWithParam<RangeCase> {};

TEST_P(NumberRanges, AscendingWithoutDrawing) {
  const RangeCase& c = GetParam();
  DrillState s = WithLeftovers();
  ScriptedRandom rnd;
  MakeQuestNum(s, rnd, c.range, false);
  EXPECT_EQ(Order(s), c.ascending);
  EXPECT_TRUE(rnd.calls.empty());
  EXPECT_TRUE(std::all_of(s.QuestOrder.begin() + 1 + s.QuestNum, s.QuestOrder.end(), [](int v) { return v == -1; }));
}

TEST_P(NumberRanges, ShuffledIsAPermutationDrawnFromTheWholeRange) {
  const RangeCase& c = GetParam();
  const int n = static_cast<int>(c.ascending.size());
  for (unsigned seed = 1; seed <= 20; ++seed) {
    DrillState s = WithLeftovers();
    ScriptedRandom rnd(seed);
    MakeQuestNum(s, rnd, c.range, true);
    std::vector<int> sorted = Order(s);
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, c.ascending) << "seed " << seed;
    // One draw for each of the n positions, each below n: five draws below 5 for the numbers 1 to
    // 5.
    EXPECT_EQ(rnd.calls, std::vector<int>(static_cast<std::size_t>(n), n)) << "seed " << seed;
  }
}

// These names become part of the test names, so googletest wants them unique and without blanks.
INSTANTIATE_TEST_SUITE_P(, NumberRanges, ::testing::ValuesIn(kRanges),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(MakeQuestNum, ShuffleSwapsFromTheFirstPositionOn) {
  // r = 5, 1, 1, 2, 5: after each swap 5 2 3 4 1 / 2 5 3 4 1 / 3 5 2 4 1 / 3 4 2 5 1 / unchanged.
  DrillState s;
  ScriptedRandom rnd{4, 0, 0, 1, 4};
  MakeQuestNum(s, rnd, 1, true);
  // These are positions 3 4 2 5 1 of the list 6 to 10.
  EXPECT_EQ(Order(s), (std::vector<int>{8, 9, 7, 10, 6}));
}

TEST(MakeQuestNum, RangeOutsideTheListChangesNothing) {
  for (int range : {-1, 3}) {
    DrillState s = WithLeftovers();
    s.QuestNum = 7;
    ScriptedRandom rnd;
    // Shuffling is asked for as well, so an empty call list shows that nothing was drawn before
    // the refusal.
    MakeQuestNum(s, rnd, range, true);
    EXPECT_EQ(s.QuestNum, 7);
    EXPECT_EQ(s.QuestOrder[1], -1);
    EXPECT_TRUE(rnd.calls.empty());
  }
}

}  // namespace
}  // namespace numbario
