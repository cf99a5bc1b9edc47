// Calculation decks a teacher would check by eye: the full decks of small patterns, the cards
// that count as the same, and which draw goes to which number.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "drills/calc_add.h"
#include "drills/calc_sub.h"
#include "drills/calc_three.h"
#include "support/scripted_random.h"

namespace numbario {
namespace {

using testing::ScriptedRandom;
using Generator = std::optional<int> (*)(DrillState&, RandomSource&, int);

// Checks generated decks against cards written out by hand, in three ways. Small patterns are
// asked for their whole supply under several seeds and compared after sorting, since the deal
// order depends on the seed. Scripted random results then force a clash of keys and show which
// card replaces the rejected one. Further scripts pin down which draw feeds which number of the
// first card. Cards are read from slot 1 up to QuestNum, so a generator has to run before its deck
// is sorted.
std::vector<TQuest> Sorted(const DrillState& s) {
  std::vector<TQuest> cards(s.QuestList.begin() + 1, s.QuestList.begin() + 1 + s.QuestNum);
  std::sort(cards.begin(), cards.end(), [](const TQuest& x, const TQuest& y) {
    return std::tie(x.Num1, x.Num2, x.Num3) < std::tie(y.Num1, y.Num2, y.Num3);
  });
  return cards;
}

struct FullDeckRow {
  const char* name;
  Generator make;
  int pattern;
  int count;
  // The generator's return value: the lowered count to write back, or empty when the requested
  // count fits, as with 9 asked from a cap of 9.
  std::optional<int> written;
  std::vector<TQuest> cards;  // sorted
};

TEST(CalcDecks, SmallPatternsDealTheirWholeSupply) {
  const FullDeckRow rows[] = {
      {"addends 1 to 4 with a sum up to 5", MakeQuest2P, 0, 40, 10,
       {{1, 1, 0}, {1, 2, 0}, {1, 3, 0}, {1, 4, 0}, {2, 1, 0}, {2, 2, 0}, {2, 3, 0}, {3, 1, 0}, {3, 2, 0}, {4, 1, 0}}},
      {"10+1 to 10+9 at exactly the cap", MakeQuest2P, 5, 9, std::nullopt,
       {{10, 1, 0}, {10, 2, 0}, {10, 3, 0}, {10, 4, 0}, {10, 5, 0}, {10, 6, 0}, {10, 7, 0}, {10, 8, 0}, {10, 9, 0}}},
      {"11-1 to 19-9, all answering 10", MakeQuest2M, 5, 9, std::nullopt,
       {{11, 1, 0}, {12, 2, 0}, {13, 3, 0}, {14, 4, 0}, {15, 5, 0}, {16, 6, 0}, {17, 7, 0}, {18, 8, 0}, {19, 9, 0}}},
      {"0-0 to 10-0", MakeQuest2M, 4, 40, 11,
       {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}, {7, 0, 0}, {8, 0, 0}, {9, 0, 0},
        {10, 0, 0}}},
      {"the nine pairs making 10, each +10", MakeQuest3, 3, 40, 9,
       {{1, 9, 10}, {2, 8, 10}, {3, 7, 10}, {4, 6, 10}, {5, 5, 10}, {6, 4, 10}, {7, 3, 10}, {8, 2, 10}, {9, 1, 10}}},
  };
  for (const FullDeckRow& r : rows) {
    for (unsigned seed = 1; seed <= 5; ++seed) {
      DrillState s;
      s.QuestNum = r.count;
      ScriptedRandom rnd(seed);
      EXPECT_EQ(r.make(s, rnd, r.pattern), r.written) << r.name;
      // Sorted reads QuestNum cards, so this also checks that the generator lowered it: 40 asked
      // of the first pattern must leave 10. Num3 stays 0 in the two-number rows because those
      // generators do not write it.
      EXPECT_EQ(Sorted(s), r.cards) << r.name;
    }
  }
}

// Two problems whose a + b/10 agree share the key 10a+b: the second is drawn again.
struct SameKeyRow {
  const char* name;
  Generator make;
  int pattern;
  std::initializer_list<std::int32_t> script;
  TQuest first, second;
};

TEST(CalcDecks, ProblemsSharingAKeyNeverShareADeck) {
  // In the first row the results 1, 1 give 12+20 with key 120+20 = 140. Next 2, 0 give 13+10 with
  // key 130+10 = 140, which is rejected, and 0, 0 give 11+10 with key 120, which is kept. In the
  // subtraction row 22-10 and 21-20 share key 230.
  const SameKeyRow rows[] = {
      {"12+20 keeps out 13+10, then 11+10", MakeQuest2P, 14, {1, 1, 2, 0, 0, 0}, {12, 20, 0}, {11, 10, 0}},
      {"12+20 keeps out 11+30", MakeQuest2P, 14, {1, 1, 0, 2, 0, 0}, {12, 20, 0}, {11, 10, 0}},
      {"22-10 keeps out 21-20", MakeQuest2M, 15, {11, 0, 10, 1, 12, 0}, {22, 10, 0}, {23, 10, 0}},
  };
  for (const SameKeyRow& r : rows) {
    DrillState s;
    s.QuestNum = 2;
    ScriptedRandom rnd(r.script);
    r.make(s, rnd, r.pattern);
    EXPECT_EQ(s.QuestList[1], r.first) << r.name;
    EXPECT_EQ(s.QuestList[2], r.second) << r.name;
    // Three candidates of two calls each: the first card, the rejected one and its replacement. A
    // rejected candidate is redrawn whole, not just in its second number.
    EXPECT_EQ(rnd.calls.size(), 6u) << r.name;
  }
}

// Results go to the numbers in order Num1, Num2, Num3; a shared draw feeds both of the first two.
struct FirstCardRow {
  const char* name;
  Generator make;
  int pattern;
  std::initializer_list<std::int32_t> script;
  TQuest card;
};

TEST(CalcDecks, EachResultLandsInItsNumber) {
  // Results count from 0, so each range's lower bound is added: 2, 3 become 11+2 = 13 and 1+3 = 4.
  // A shared draw of 7 gives both 18 and 8. A derived number uses no result: 47-7 needs the single
  // draw 36, and 16+3-9 gets its 9 from 16+3-10.
  const FirstCardRow rows[] = {
      {"teen plus one digit: 13+4", MakeQuest2P, 7, {2, 3}, {13, 4, 0}},
      {"tens plus ones: 40+7", MakeQuest2P, 11, {2, 6}, {40, 7, 0}},
      {"teen minus up to 5: 12-4", MakeQuest2M, 8, {1, 3}, {12, 4, 0}},
      {"ones taken from the first number: 47-7", MakeQuest2M, 11, {36}, {47, 7, 0}},
      {"tens taken from the first number: 47-40", MakeQuest2M, 12, {36}, {47, 40, 0}},
      {"three sums: 5+1+3", MakeQuest3, 0, {4, 0, 2}, {5, 1, 3}},
      {"shared draw then third: 18-8-6", MakeQuest3, 5, {7, 5}, {18, 8, 6}},
      {"teen minus 10: 17-10-5", MakeQuest3, 6, {6, 4}, {17, 10, 5}},
      {"third makes 10: 5-5+10", MakeQuest3, 7, {4, 4}, {5, 5, 10}},
      {"shared draw then added: 18-8+4", MakeQuest3, 8, {7, 3}, {18, 8, 4}},
      {"third brings back to 10: 16+3-9", MakeQuest3, 10, {5, 2}, {16, 3, 9}},
  };
  for (const FirstCardRow& r : rows) {
    DrillState s;
    s.QuestNum = 1;
    ScriptedRandom rnd(r.script);
    r.make(s, rnd, r.pattern);
    EXPECT_EQ(s.QuestList[1], r.card) << r.name;
    // Equal sizes show that the first candidate was accepted and that derived numbers made no call
    // of their own.
    EXPECT_EQ(rnd.calls.size(), r.script.size()) << r.name;
  }
}

}  // namespace
}  // namespace numbario
