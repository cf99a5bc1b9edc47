// Two-number subtraction: one row per pattern, the minuend a in Num1 and the subtrahend b in Num2
// (Num3 is left alone). Every row keeps a >= b, so no answer is negative.
#include "drills/calc_sub.h"

namespace numbario {

namespace {

// Holds the subtraction drills as a table whose rows each carry a draw, a test and a key.
// MakeQuest2M fills the deck from the chosen row, and Answer2M and Texts2M later derive the
// difference and the texts from the stored numbers. The difference is never clamped, so a new row
// must itself rule out a < b, by its draw or by its test. The key 10a+b is one-to-one while b
// stays within 1 to 10; in pattern 15, where b runs over the tens, 405 allowed pairs fall on 96
// keys.
std::int32_t KeyTenAPlusB(const TQuest& q) { return 10 * q.Num1 + q.Num2; }
// For rows where a settles b: b equals a in pattern 3, is 0 in pattern 4 and 10 in pattern 6.
std::int32_t KeyA(const TQuest& q) { return q.Num1; }

}  // namespace

// Draws run Num1 before Num2; a number taken from Num1 costs no Random call. The tests of a row
// are tried in the order written. Pattern 15's key 10a+b lets 22-10 and 21-20 count as the same card.
const std::array<DrawPattern, 16> kSubPatterns{{
    {"差が1～5のひき算", 35,
     [](TQuest& q, RandomSource& r) { q.Num1 = r.Random(10) + 1; q.Num2 = r.Random(10) + 1; },
     [](const TQuest& q) { return q.Num1 - q.Num2 <= 5 && q.Num1 - q.Num2 >= 1; }, KeyTenAPlusB, 35},
    {"差が6～9のひき算", 10,
     [](TQuest& q, RandomSource& r) { q.Num1 = r.Random(10) + 1; q.Num2 = r.Random(10) + 1; },
     [](const TQuest& q) { return q.Num1 - q.Num2 >= 6; }, KeyTenAPlusB, 10},
    {"差が1～9のひき算", 0,
     [](TQuest& q, RandomSource& r) { q.Num1 = r.Random(10) + 1; q.Num2 = r.Random(10) + 1; },
     [](const TQuest& q) { return q.Num1 - q.Num2 >= 1; }, KeyTenAPlusB, 45},
    {"差が0のひき算", 10,
     [](TQuest& q, RandomSource& r) { q.Num1 = r.Random(10) + 1; q.Num2 = q.Num1; },
     AlwaysAccept, KeyA, 10},
    {"0で引くひき算", 11,
     [](TQuest& q, RandomSource& r) { q.Num1 = r.Random(11); q.Num2 = 0; },
     AlwaysAccept, KeyA, 11},
    {"十何－1位数＝10", 9,
     [](TQuest& q, RandomSource& r) { q.Num1 = r.Random(9) + 11; q.Num2 = r.Random(9) + 1; },
     [](const TQuest& q) { return q.Num1 - q.Num2 == 10; }, KeyTenAPlusB, 9},
    {"十何－10＝1位数", 9,
     [](TQuest& q, RandomSource& r) { q.Num1 = r.Random(9) + 11; q.Num2 = 10; },
     AlwaysAccept, KeyA, 9},
    {"十何－1位数＝十何", 36,
     [](TQuest& q, RandomSource& r) { q.Num1 = r.Random(9) + 11; q.Num2 = r.Random(8) + 1; },
     [](const TQuest& q) { return q.Num1 - q.Num2 >= 11; }, KeyTenAPlusB, 36},
    {"十何－5以下の数＝1位数", 10,
     [](TQuest& q, RandomSource& r) { q.Num1 = r.Random(9) + 11; q.Num2 = r.Random(5) + 1; },
     [](const TQuest& q) { return q.Num1 - q.Num2 < 10; }, KeyTenAPlusB, 10},
    {"十何－6以上の数＝1位数", 26,
     [](TQuest& q, RandomSource& r) { q.Num1 = r.Random(9) + 11; q.Num2 = r.Random(4) + 6; },
     [](const TQuest& q) { return q.Num1 - q.Num2 < 10; }, KeyTenAPlusB, 26},
    {"十何－1位数＝1位数", 36,
     [](TQuest& q, RandomSource& r) { q.Num1 = r.Random(9) + 11; q.Num2 = r.Random(9) + 1; },
     [](const TQuest& q) { return q.Num1 - q.Num2 < 10; }, KeyTenAPlusB, 36},
    {"47-7のようなひき算", 0,
     [](TQuest& q, RandomSource& r) { q.Num1 = r.Random(89) + 11; q.Num2 = q.Num1 % 10; },
     [](const TQuest& q) { return q.Num2 != 0; }, KeyTenAPlusB, 81},
    {"47-40のようなひき算", 0,
     [](TQuest& q, RandomSource& r) { q.Num1 = r.Random(89) + 11; q.Num2 = 10 * (q.Num1 / 10); },
     [](const TQuest& q) { return q.Num1 % 10 != 0; }, KeyTenAPlusB, 81},
    {"40-30のようなひき算", 36,
     [](TQuest& q, RandomSource& r) { q.Num1 = 10 * (r.Random(9) + 1); q.Num2 = 10 * (r.Random(8) + 1); },
     [](const TQuest& q) { return q.Num1 > q.Num2; }, KeyTenAPlusB, 36},
    {"2位数－1位数(繰り下がりなし)", 0,
     [](TQuest& q, RandomSource& r) { q.Num1 = r.Random(89) + 11; q.Num2 = r.Random(8) + 1; },
     [](const TQuest& q) { return q.Num1 % 10 != 0 && q.Num1 % 10 > q.Num2; }, KeyTenAPlusB, 324},
    {"2位数－何十(繰り下がりなし)", 0,
     [](TQuest& q, RandomSource& r) { q.Num1 = r.Random(89) + 11; q.Num2 = 10 * (r.Random(9) + 1); },
     [](const TQuest& q) { return q.Num1 % 10 != 0 && q.Num1 >= q.Num2; }, KeyTenAPlusB, 96},
}};

// Since the pattern number is a row index, a row put in between others would shift every drill
// after it; one added at the end leaves the existing numbers alone.
std::optional<int> MakeQuest2M(DrillState& s, RandomSource& rnd, int pattern) {
  return MakeQuestFromTable(s, rnd, kSubPatterns, pattern);
}

// Zero comes only from pattern 3 (7-7) and pattern 4 (0-0). Pattern 15 tests a >= b, but it also
// refuses a round a, so a = b can't occur there.
std::int32_t Answer2M(const TQuest& q) { return q.Num1 - q.Num2; }

CardTexts Texts2M(const TQuest& q) {
  // The answer's text is made from Answer2M, not from a second subtraction here, so a change to
  // the answer reaches the card as well.
  return {std::to_string(q.Num1) + "-" + std::to_string(q.Num2), AnswerText(Answer2M(q))};
}

}  // namespace numbario
