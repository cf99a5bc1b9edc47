// Three-number calculations: one row per pattern for a, b, c in Num1, Num2, Num3, and the
// operators that the pattern index gives the card.
#include "drills/calc_three.h"

namespace numbario {

namespace {

std::int32_t KeyDigits(const TQuest& q) { return 100 * q.Num1 + 10 * q.Num2 + q.Num3; }
// For patterns whose b and c may reach 10 or more; still one-to-one within each such pattern.
std::int32_t KeyHundredA(const TQuest& q) { return 100 * q.Num1 + q.Num2 + q.Num3; }
std::int32_t KeyTenAPlusB(const TQuest& q) { return 10 * q.Num1 + q.Num2; }

}  // namespace

// Draws run Num1, Num2, Num3; a number computed from earlier fields costs no Random call, and
// patterns 5 and 8 take Num1 and Num2 from one shared draw r. The tests of a row are tried in the
// order written.
const std::array<DrawPattern, 11> kThreePatterns{{
    {"3つの和が10未満 (例 5+1+3)", 0,
     [](TQuest& q, RandomSource& r) {
       q.Num1 = r.Random(7) + 1; q.Num2 = r.Random(7) + 1; q.Num3 = r.Random(7) + 1;
     },
     [](const TQuest& q) { return q.Num1 + q.Num2 + q.Num3 <= 9; }, KeyDigits, 84},
    {"3つの和が10 (例 3+2+5)", 36,
     [](TQuest& q, RandomSource& r) {
       q.Num1 = r.Random(8) + 1; q.Num2 = r.Random(8) + 1; q.Num3 = r.Random(8) + 1;
     },
     [](const TQuest& q) { return q.Num1 + q.Num2 + q.Num3 == 10; }, KeyDigits, 36},
    {"2つの和が10で20未満 (例 8+2+7)", 0,
     [](TQuest& q, RandomSource& r) {
       q.Num1 = r.Random(9) + 1; q.Num2 = r.Random(9) + 1; q.Num3 = r.Random(9) + 1;
     },
     [](const TQuest& q) { return q.Num1 + q.Num2 == 10; }, KeyDigits, 81},
    {"2つの和が10で20 (例 8+2+10)", 9,
     [](TQuest& q, RandomSource& r) { q.Num1 = r.Random(9) + 1; q.Num2 = r.Random(9) + 1; q.Num3 = 10; },
     [](const TQuest& q) { return q.Num1 + q.Num2 == 10; }, KeyTenAPlusB, 9},
    {"10以下から2回引く (例 9-4-3)", 0,
     [](TQuest& q, RandomSource& r) {
       q.Num1 = r.Random(9) + 1; q.Num2 = r.Random(8) + 1; q.Num3 = r.Random(8) + 1;
     },
     [](const TQuest& q) { return q.Num1 - q.Num2 - q.Num3 >= 0; }, KeyDigits, 120},
    {"20未満から2回引く (例 18-8-6)", 0,
     [](TQuest& q, RandomSource& r) {
       const std::int32_t shared = r.Random(9);
       q.Num1 = shared + 11; q.Num2 = shared + 1; q.Num3 = r.Random(9) + 1;
     },
     [](const TQuest& q) { return q.Num1 - q.Num2 - q.Num3 >= 0; }, KeyDigits, 81},
    {"20未満から2回引く (例 17-10-5)", 0,
     [](TQuest& q, RandomSource& r) { q.Num1 = r.Random(9) + 11; q.Num2 = 10; q.Num3 = r.Random(9) + 1; },
     [](const TQuest& q) { return q.Num1 - q.Num2 - q.Num3 >= 0; }, KeyHundredA, 45},
    {"引いて足して10 (例 9-5+6)", 0,
     [](TQuest& q, RandomSource& r) {
       q.Num1 = r.Random(9) + 1; q.Num2 = r.Random(8) + 1; q.Num3 = 10 - (q.Num1 - q.Num2);
     },
     [](const TQuest& q) { return q.Num1 - q.Num2 >= 0; }, KeyHundredA, 44},
    {"引いて10に足す(例 18-8+4)", 0,
     [](TQuest& q, RandomSource& r) {
       const std::int32_t shared = r.Random(9);
       q.Num1 = shared + 11; q.Num2 = shared + 1; q.Num3 = r.Random(9) + 1;
     },
     AlwaysAccept, KeyHundredA, 81},
    {"足して10から引く (例 8+2-6)", 0,
     [](TQuest& q, RandomSource& r) {
       q.Num1 = r.Random(9) + 1; q.Num2 = r.Random(9) + 1; q.Num3 = r.Random(9) + 1;
     },
     [](const TQuest& q) { return q.Num1 + q.Num2 == 10; }, KeyDigits, 81},
    {"足して引いて10 (例 16+3-9)", 36,
     [](TQuest& q, RandomSource& r) { q.Num1 = r.Random(8) + 11; q.Num2 = r.Random(9) + 1; q.Num3 = q.Num1 + q.Num2 - 10; },
     [](const TQuest& q) { return q.Num1 + q.Num2 < 20; }, KeyDigits, 36},
}};

namespace {

// The two operators of a pattern, each +1 for "+" or -1 for "-".
struct Operators {
  int first;
  int second;
};

constexpr std::array<Operators, 11> kThreeOperators{{
    {+1, +1}, {+1, +1}, {+1, +1}, {+1, +1},  // 0..3: sums
    {-1, -1}, {-1, -1}, {-1, -1},            // 4..6: taking away twice
    {-1, +1}, {-1, +1},                      // 7, 8: take away, then add
    {+1, -1}, {+1, -1},                      // 9, 10: add, then take away
}};

const char* Sign(int op) { return op > 0 ? "+" : "-"; }

Operators OperatorsOf(int pattern) {
  return (pattern >= 0 && pattern < static_cast<int>(kThreeOperators.size()))
             ? kThreeOperators[static_cast<std::size_t>(pattern)]
             : Operators{+1, +1};
}

}  // namespace

std::optional<int> MakeQuest3(DrillState& s, RandomSource& rnd, int pattern) {
  return MakeQuestFromTable(s, rnd, kThreePatterns, pattern);
}

std::int32_t Answer3(const TQuest& q, int pattern) {
  const Operators ops = OperatorsOf(pattern);
  return q.Num1 + ops.first * q.Num2 + ops.second * q.Num3;
}

CardTexts Texts3(const TQuest& q, int pattern) {
  const Operators ops = OperatorsOf(pattern);
  return {std::to_string(q.Num1) + Sign(ops.first) + std::to_string(q.Num2) + Sign(ops.second) +
              std::to_string(q.Num3),
          AnswerText(Answer3(q, pattern))};
}

}  // namespace numbario
