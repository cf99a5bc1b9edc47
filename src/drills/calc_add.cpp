// Two-number addition: one row per pattern, a and b drawn into Num1 and Num2 (Num3 is left alone).
#include "drills/calc_add.h"

namespace numbario {

namespace {

// Holds the addition drills as data: a row of kAddPatterns joins a draw of two numbers with a test
// and a key, MakeQuest2P fills the deck from the chosen row, and Answer2P and Texts2P work out a
// card's sum and texts from its numbers when asked. The key tells cards apart. This one, 10a+b, is
// one-to-one while b stays below 10, and also where both numbers are tens up to 90 (40+30 gives
// 430). In pattern 14 it isn't: the 324 pairs its test allows fall on 79 keys.
std::int32_t KeyTenAPlusB(const TQuest& q) { return 10 * q.Num1 + q.Num2; }
// For rows whose b is fixed, 0 in pattern 3 and 10 in pattern 6: a alone tells the cards apart.
std::int32_t KeyA(const TQuest& q) { return q.Num1; }
// For rows whose a is fixed, 0 in pattern 4 and 10 in pattern 5, where KeyA would give every card
// the same key.
std::int32_t KeyB(const TQuest& q) { return q.Num2; }

}  // namespace

// Draws run Num1 before Num2, one Random call per drawn number; the tests of a row are tried in
// the order written. Pattern 14's key 10a+b lets 12+20 and 13+10 count as the same card.
const std::array<DrawPattern, 15> kAddPatterns{{
    {"和が5までのたし算", 10,
     [](TQuest& q, RandomSource& r) { q.Num1 = r.Random(4) + 1; q.Num2 = r.Random(4) + 1; },
     [](const TQuest& q) { return q.Num1 + q.Num2 <= 5; }, KeyTenAPlusB, 10},
    {"和が6～10までのたし算", 26,
     [](TQuest& q, RandomSource& r) { q.Num1 = r.Random(8) + 1; q.Num2 = r.Random(8) + 1; },
     [](const TQuest& q) { return q.Num1 + q.Num2 >= 6 && q.Num1 + q.Num2 <= 10; }, KeyTenAPlusB, 33},
    {"和が2～10のたし算", 36,
     [](TQuest& q, RandomSource& r) { q.Num1 = r.Random(8) + 1; q.Num2 = r.Random(8) + 1; },
     [](const TQuest& q) { return q.Num1 + q.Num2 <= 10; }, KeyTenAPlusB, 43},
    {"7+0のようなたし算", 10,
     [](TQuest& q, RandomSource& r) { q.Num1 = r.Random(10) + 1; q.Num2 = 0; },
     AlwaysAccept, KeyA, 10},
    {"0+7のようなたし算", 11,
     [](TQuest& q, RandomSource& r) { q.Num1 = 0; q.Num2 = r.Random(11); },
     AlwaysAccept, KeyB, 11},
    {"10+1位数＝十何", 9,
     [](TQuest& q, RandomSource& r) { q.Num1 = 10; q.Num2 = r.Random(9) + 1; },
     AlwaysAccept, KeyB, 9},
    {"1位数+10＝十何", 9,
     [](TQuest& q, RandomSource& r) { q.Num1 = r.Random(9) + 1; q.Num2 = 10; },
     AlwaysAccept, KeyA, 9},
    {"十何+1位数＝十何", 36,
     [](TQuest& q, RandomSource& r) { q.Num1 = r.Random(9) + 11; q.Num2 = r.Random(8) + 1; },
     [](const TQuest& q) { return q.Num1 + q.Num2 < 20; }, KeyTenAPlusB, 36},
    {"1位数+5以下の数＝十何", 10,
     [](TQuest& q, RandomSource& r) { q.Num1 = r.Random(9) + 1; q.Num2 = r.Random(5) + 1; },
     [](const TQuest& q) { return q.Num1 + q.Num2 > 10; }, KeyTenAPlusB, 10},
    {"1位数+6以上の数＝十何", 26,
     [](TQuest& q, RandomSource& r) { q.Num1 = r.Random(9) + 1; q.Num2 = r.Random(4) + 6; },
     [](const TQuest& q) { return q.Num1 + q.Num2 > 10; }, KeyTenAPlusB, 26},
    {"1位数+1位数＝十何", 36,
     [](TQuest& q, RandomSource& r) { q.Num1 = r.Random(9) + 1; q.Num2 = r.Random(9) + 1; },
     [](const TQuest& q) { return q.Num1 + q.Num2 > 10; }, KeyTenAPlusB, 36},
    {"40+7のようなたし算", 0,
     [](TQuest& q, RandomSource& r) { q.Num1 = 10 * (r.Random(8) + 2); q.Num2 = r.Random(9) + 1; },
     AlwaysAccept, KeyTenAPlusB, 72},
    {"40+30のようなたし算", 36,
     [](TQuest& q, RandomSource& r) { q.Num1 = 10 * (r.Random(9) + 1); q.Num2 = 10 * (r.Random(9) + 1); },
     [](const TQuest& q) { return q.Num1 + q.Num2 <= 100; }, KeyTenAPlusB, 45},
    {"2位数+1位数(繰り上がりなし)", 0,
     [](TQuest& q, RandomSource& r) { q.Num1 = r.Random(89) + 11; q.Num2 = r.Random(8) + 1; },
     [](const TQuest& q) { return q.Num1 % 10 != 0 && q.Num1 % 10 + q.Num2 < 10; }, KeyTenAPlusB, 324},
    {"2位数+何十(繰り上がりなし)", 0,
     [](TQuest& q, RandomSource& r) { q.Num1 = r.Random(89) + 11; q.Num2 = 10 * (r.Random(8) + 1); },
     [](const TQuest& q) { return q.Num1 % 10 != 0 && q.Num1 + q.Num2 <= 100; }, KeyTenAPlusB, 79},
}};

// The pattern is a row's index in the table, so a row's place is part of its meaning: moving one
// changes the drill that a given number selects.
std::optional<int> MakeQuest2P(DrillState& s, RandomSource& rnd, int pattern) {
  return MakeQuestFromTable(s, rnd, kAddPatterns, pattern);
}

// The rows keep this between 0 (0+0, pattern 4) and 100 (70+30, pattern 12).
std::int32_t Answer2P(const TQuest& q) { return q.Num1 + q.Num2; }

CardTexts Texts2P(const TQuest& q) {
  return {std::to_string(q.Num1) + "+" + std::to_string(q.Num2), AnswerText(Answer2P(q))};
}

}  // namespace numbario
