// The pattern tables of the three calculation drills against what each pattern may show: the
// Random calls of one candidate, the problems and keys it can produce, and many seeded decks.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <span>
#include <vector>

#include "drills/calc_add.h"
#include "drills/calc_sub.h"
#include "drills/calc_three.h"
#include "support/scripted_random.h"

namespace numbario {
namespace {

using testing::ScriptedRandom;

// Compares each pattern table with an independent description of what its patterns may show.
// Enumerate runs a pattern's draw over every combination of random results and collects the
// accepted problems and their keys. That set must equal the one found by testing each triple in a
// box with the row's valid function. Seeded decks from the real generators are then checked for
// size, returned count, distinct keys and untouched slots. Tables and expectations are matched by
// index, so both must keep the same order and length.
bool In(int v, int lo, int hi) { return lo <= v && v <= hi; }
// Zero also counts as a multiple of ten, so the lower bound is what keeps it out.
bool Tens(int v, int lo, int hi) { return v % 10 == 0 && In(v, lo, hi); }

// What one pattern must do, written from its ranges rather than from its draws.
struct Expect {
  std::vector<int> calls;  // the n of each Random call of one candidate, in order
  int cap;                 // 0: none
  int keys;                // different keys it can produce
  // Larger than keys where different problems share a key. In the last addition row 10a+b takes
  // the same value for 12+20 and 13+10; a+b/10 covers 12 to 90, which gives 79 keys for 324
  // problems.
  int problems;            // different problems it can produce
  bool (*valid)(int a, int b, int c);
};

// Two-number rows ignore c.
const std::array<Expect, 15> kAddExpect{{
    {{4, 4}, 10, 10, 10, [](int a, int b, int) { return In(a, 1, 4) && In(b, 1, 4) && a + b <= 5; }},
    {{8, 8}, 26, 33, 33, [](int a, int b, int) { return In(a, 1, 8) && In(b, 1, 8) && In(a + b, 6, 10); }},
    {{8, 8}, 36, 43, 43, [](int a, int b, int) { return In(a, 1, 8) && In(b, 1, 8) && a + b <= 10; }},
    {{10}, 10, 10, 10, [](int a, int b, int) { return In(a, 1, 10) && b == 0; }},
    {{11}, 11, 11, 11, [](int a, int b, int) { return a == 0 && In(b, 0, 10); }},
    {{9}, 9, 9, 9, [](int a, int b, int) { return a == 10 && In(b, 1, 9); }},
    {{9}, 9, 9, 9, [](int a, int b, int) { return In(a, 1, 9) && b == 10; }},
    {{9, 8}, 36, 36, 36, [](int a, int b, int) { return In(a, 11, 18) && In(b, 1, 8) && In(a + b, 12, 19); }},
    {{9, 5}, 10, 10, 10, [](int a, int b, int) { return In(a, 6, 9) && In(b, 2, 5) && In(a + b, 11, 14); }},
    {{9, 4}, 26, 26, 26, [](int a, int b, int) { return In(a, 1, 9) && In(b, 6, 9) && In(a + b, 11, 18); }},
    {{9, 9}, 36, 36, 36, [](int a, int b, int) { return In(a, 1, 9) && In(b, 1, 9) && In(a + b, 11, 18); }},
    {{8, 9}, 0, 72, 72, [](int a, int b, int) { return Tens(a, 20, 90) && In(b, 1, 9); }},
    {{9, 9}, 36, 45, 45, [](int a, int b, int) { return Tens(a, 10, 90) && Tens(b, 10, 90) && a + b <= 100; }},
    {{89, 8}, 0, 324, 324,
     [](int a, int b, int) { return In(a, 11, 99) && a % 10 != 0 && In(b, 1, 8) && a % 10 + b <= 9; }},
    {{89, 8}, 0, 79, 324,
     [](int a, int b, int) { return In(a, 11, 99) && a % 10 != 0 && Tens(b, 10, 80) && a + b <= 100; }},
}};

// In the last row the tens digit t of the first number allows t values of b for each of nine ones
// digits, so there are 9 * (1+...+9) = 405 problems. Their a+b/10 covers 12 to 20 and 22 to 108,
// which makes 9 + 87 = 96 keys.
const std::array<Expect, 16> kSubExpect{{
    {{10, 10}, 35, 35, 35, [](int a, int b, int) { return In(a, 1, 10) && In(b, 1, 10) && In(a - b, 1, 5); }},
    {{10, 10}, 10, 10, 10, [](int a, int b, int) { return In(a, 7, 10) && In(b, 1, 4) && In(a - b, 6, 9); }},
    {{10, 10}, 0, 45, 45, [](int a, int b, int) { return In(a, 1, 10) && In(b, 1, 10) && In(a - b, 1, 9); }},
    {{10}, 10, 10, 10, [](int a, int b, int) { return In(a, 1, 10) && b == a; }},
    {{11}, 11, 11, 11, [](int a, int b, int) { return In(a, 0, 10) && b == 0; }},
    {{9, 9}, 9, 9, 9, [](int a, int b, int) { return In(a, 11, 19) && b == a - 10; }},
    {{9}, 9, 9, 9, [](int a, int b, int) { return In(a, 11, 19) && b == 10; }},
    {{9, 8}, 36, 36, 36, [](int a, int b, int) { return In(a, 12, 19) && In(b, 1, 8) && In(a - b, 11, 18); }},
    {{9, 5}, 10, 10, 10, [](int a, int b, int) { return In(a, 11, 14) && In(b, 2, 5) && In(a - b, 6, 9); }},
    {{9, 4}, 26, 26, 26, [](int a, int b, int) { return In(a, 11, 18) && In(b, 6, 9) && In(a - b, 2, 9); }},
    {{9, 9}, 36, 36, 36, [](int a, int b, int) { return In(a, 11, 18) && In(b, 2, 9) && In(a - b, 2, 9); }},
    {{89}, 0, 81, 81, [](int a, int b, int) { return In(a, 11, 99) && In(b, 1, 9) && b == a % 10; }},
    {{89}, 0, 81, 81, [](int a, int b, int) { return In(a, 11, 99) && a % 10 != 0 && b == a / 10 * 10; }},
    {{9, 8}, 36, 36, 36, [](int a, int b, int) { return Tens(a, 20, 90) && Tens(b, 10, 80) && a > b; }},
    {{89, 8}, 0, 324, 324, [](int a, int b, int) { return In(a, 11, 99) && In(b, 1, 8) && a % 10 > b; }},
    {{89, 9}, 0, 96, 405,
     [](int a, int b, int) { return In(a, 11, 99) && a % 10 != 0 && Tens(b, 10, 90) && a > b; }},
}};

// The signs are not part of a row, which is why patterns 5 and 8 have the same ranges: one
// subtracts the third number and the other adds it. In pattern 7 the third number follows from the
// others, and b <= a with b up to 8 leaves 1+2+...+8+8 = 44 problems.
const std::array<Expect, 11> kThreeExpect{{
    {{7, 7, 7}, 0, 84, 84, [](int a, int b, int c) { return In(a, 1, 7) && In(b, 1, 7) && In(c, 1, 7) && a + b + c <= 9; }},
    {{8, 8, 8}, 36, 36, 36, [](int a, int b, int c) { return In(a, 1, 8) && In(b, 1, 8) && In(c, 1, 8) && a + b + c == 10; }},
    {{9, 9, 9}, 0, 81, 81, [](int a, int b, int c) { return In(a, 1, 9) && b == 10 - a && In(c, 1, 9); }},
    {{9, 9}, 9, 9, 9, [](int a, int b, int c) { return In(a, 1, 9) && b == 10 - a && c == 10; }},
    {{9, 8, 8}, 0, 120, 120, [](int a, int b, int c) { return In(a, 2, 9) && In(b, 1, 8) && In(c, 1, 8) && b + c <= a; }},
    {{9, 9}, 0, 81, 81, [](int a, int b, int c) { return In(a, 11, 19) && b == a - 10 && In(c, 1, 9); }},
    {{9, 9}, 0, 45, 45, [](int a, int b, int c) { return In(a, 11, 19) && b == 10 && In(c, 1, a - 10); }},
    {{9, 8}, 0, 44, 44, [](int a, int b, int c) { return In(a, 1, 9) && In(b, 1, 8) && b <= a && a - b + c == 10; }},
    {{9, 9}, 0, 81, 81, [](int a, int b, int c) { return In(a, 11, 19) && b == a - 10 && In(c, 1, 9); }},
    {{9, 9, 9}, 0, 81, 81, [](int a, int b, int c) { return In(a, 1, 9) && b == 10 - a && In(c, 1, 9); }},
    {{8, 9}, 36, 36, 36, [](int a, int b, int c) { return In(a, 11, 18) && In(b, 1, 8) && a + b <= 19 && a + b - c == 10; }},
}};

using Generator = std::optional<int> (*)(DrillState&, RandomSource&, int);

struct Drill {
  const char* name;
  std::span<const DrawPattern> table;
  // Views of the arrays above, which must stay alive as long as the drill rows do; both have
  // static storage.
  std::span<const Expect> expect;
  Generator make;
  bool usesNum3;
  int boxA, boxB, boxC;  // every problem the pattern may show lies in 0..box
};

const Drill kDrills[] = {
    {"addition", kAddPatterns, kAddExpect, MakeQuest2P, false, 100, 100, 0},
    {"subtraction", kSubPatterns, kSubExpect, MakeQuest2M, false, 100, 100, 0},
    {"three numbers", kThreePatterns, kThreeExpect, MakeQuest3, true, 20, 20, 20},
};

using Problem = std::array<int, 3>;

// Two-number draws leave Num3 alone, so it holds -7 in a prefilled deck and something else in a
// fresh TQuest. Putting 0 there lets both be compared with each other and with the valid set,
// whose c is 0 for these drills.
Problem ProblemOf(const TQuest& q, bool usesNum3) { return {q.Num1, q.Num2, usesNum3 ? q.Num3 : 0}; }

// A source that answers a fixed list of results, one per call.
class TupleRandom final : public RandomSource {
 public:
  explicit TupleRandom(const std::vector<int>& values) : values_(values) {}
  // The bound passed in is ignored, as Enumerate already keeps each value below its listed n. A
  // draw that makes more calls than listed throws from at() instead of reading past the end.
  std::int32_t Random(std::int32_t) override { return values_.at(next_++); }

 private:
  // Held by reference, so the vector must outlive this source and must not be changed while a draw
  // is running.
  const std::vector<int>& values_;
  std::size_t next_ = 0;
};

// Sets, because several random results can lead to the same problem and several problems to the
// same key; their sizes are therefore counts of different ones.
struct Reach {
  std::set<Problem> problems;
  std::set<std::int32_t> keys;
};

// Every candidate the pattern can draw, by running its draw over all results of its calls.
Reach Enumerate(const DrawPattern& p, const Expect& e, bool usesNum3) {
  Reach reach;
  // One position per Random call, all starting at 0, which is the lowest result a call can give.
  std::vector<int> values(e.calls.size(), 0);
  while (true) {
    TQuest q;
    TupleRandom rnd(values);
    p.draw(q, rnd);
    // Rejected candidates are left out, since the generator would draw again and they could not
    // reach a deck.
    if (p.accept(q)) {
      reach.problems.insert(ProblemOf(q, usesNum3));
      reach.keys.insert(p.key(q));
    }
    // Counts up like an odometer whose first wheel turns fastest: with calls {9, 8} it goes from
    // 0,0 to 8,0 and then to 0,1. A wheel that reaches its n goes back to 0 and carries into the
    // next.
    std::size_t i = 0;
    while (i < values.size() && ++values[i] == e.calls[i]) values[i++] = 0;
    // The last wheel has wrapped, so all combinations have been run, 9 * 8 = 72 in that example.
    if (i == values.size()) break;
  }
  return reach;
}

TEST(CalcPatterns, EachTableHasOneExpectationPerPattern) {
  for (const Drill& d : kDrills) EXPECT_EQ(d.table.size(), d.expect.size()) << d.name;
}

TEST(CalcPatterns, OneCandidateMakesTheListedRandomCallsWhateverTheyReturn) {
  for (const Drill& d : kDrills) {
    for (std::size_t i = 0; i < d.table.size(); ++i) {
      // Several seeds, because the number of calls and their bounds must not depend on earlier
      // results; the scripts and Enumerate both rely on a fixed sequence.
      for (unsigned seed = 1; seed <= 20; ++seed) {
        ScriptedRandom rnd(seed);
        TQuest q;
        d.table[i].draw(q, rnd);
        ASSERT_EQ(rnd.calls, d.expect[i].calls) << d.name << " pattern " << i;
      }
    }
  }
}

// The supply bounds the deck: a cap above it, or no cap with fewer than 40 keys, would loop forever.
TEST(CalcPatterns, SuppliesCapsAndProducibleProblemsMatchTheRanges) {
  for (const Drill& d : kDrills) {
    for (std::size_t i = 0; i < d.table.size(); ++i) {
      const DrawPattern& p = d.table[i];
      const Expect& e = d.expect[i];
      SCOPED_TRACE(std::string(d.name) + " pattern " + std::to_string(i) + " " + p.caption);
      const Reach reach = Enumerate(p, e, d.usesNum3);
      EXPECT_EQ(static_cast<int>(reach.keys.size()), e.keys);
      EXPECT_EQ(p.supply, e.keys);
      EXPECT_EQ(static_cast<int>(reach.problems.size()), e.problems);
      EXPECT_EQ(p.cap, e.cap);
      if (p.cap > 0) {
        // The cap may be lower than the supply, as with 26 of 33 keys in addition pattern 1. A
        // deck can hold at most one card per key, so it may not be higher.
        EXPECT_LE(p.cap, e.keys);
      } else {
        // Without a cap a deck may grow to 40 cards, each with its own key. The tightest uncapped
        // row is three-number pattern 7 with 44.
        EXPECT_GE(e.keys, 40);
      }
      std::set<Problem> valid;
      for (int a = 0; a <= d.boxA; ++a) {
        for (int b = 0; b <= d.boxB; ++b) {
          for (int c = 0; c <= d.boxC; ++c) {
            if (e.valid(a, b, c)) valid.insert({a, b, c});
          }
        }
      }
      // Equality works both ways: a drawn problem outside the ranges fails, and so does an allowed
      // problem that no draw can reach.
      EXPECT_EQ(reach.problems, valid);
    }
  }
}

// Many decks per pattern and count: the size, the write-back, the cards, the untouched slots.
TEST(CalcPatterns, SeededDecksHoldDistinctValidCardsUpToTheCap) {
  // No valid card contains a negative number, so an unwritten slot or field can be told from a
  // dealt one.
  const TQuest sentinel{-7, -7, -7};
  for (const Drill& d : kDrills) {
    for (std::size_t i = 0; i < d.table.size(); ++i) {
      const DrawPattern& p = d.table[i];
      const Expect& e = d.expect[i];
      const int limit = p.cap > 0 ? p.cap : 40;
      const std::set<Problem> all = Enumerate(p, e, d.usesNum3).problems;
      // Covers both sides of the limit. A cap of 9 gives 1, 9, 8, 9, 10 and 40, where the repeat
      // does no harm; an uncapped pattern has limit 40, so its 41 is skipped below.
      for (const int count : {1, 9, limit - 1, limit, limit + 1, 40}) {
        if (count < 1 || count > 40) continue;
        const int size = std::min(count, limit);
        for (unsigned seed = 1; seed <= 30; ++seed) {
          SCOPED_TRACE(std::string(d.name) + " pattern " + std::to_string(i) + " count " + std::to_string(count) +
                       " seed " + std::to_string(seed));
          DrillState s;
          s.QuestList.fill(sentinel);
          s.QuestNum = count;
          ScriptedRandom rnd(seed);
          const std::optional<int> written = d.make(s, rnd, static_cast<int>(i));
          ASSERT_EQ(s.QuestNum, size);
          // With a cap of 10, asking for 11 returns 10, while asking for 10 returns nothing. An
          // uncapped pattern has limit 40 and so never gets here with a larger count.
          EXPECT_EQ(written, count > limit ? std::optional<int>(p.cap) : std::nullopt);
          std::set<Problem> problems;
          std::set<std::int32_t> keys;
          for (int k = 1; k <= size; ++k) {
            const TQuest& q = s.QuestList[k];
            EXPECT_TRUE(e.valid(q.Num1, q.Num2, d.usesNum3 ? q.Num3 : 0)) << q.Num1 << " " << q.Num2 << " " << q.Num3;
            if (!d.usesNum3) {
              // The third number of a two-number card must be left as it was, not cleared to 0.
              EXPECT_EQ(q.Num3, sentinel.Num3);
            }
            problems.insert(ProblemOf(q, d.usesNum3));
            keys.insert(p.key(q));
          }
          EXPECT_EQ(static_cast<int>(problems.size()), size);
          EXPECT_EQ(static_cast<int>(keys.size()), size);
          // The first slot after the final deck must be unwritten, also when more was asked: 40
          // cards from a cap of 10 leave slot 11 alone.
          EXPECT_EQ(s.QuestList[size + 1], sentinel);
          // A deck as large as the set of problems must contain every one of them, as addition
          // pattern 0 does at 10 cards. With shared keys the deck stays smaller than the set.
          if (size == e.problems) {
            EXPECT_EQ(problems, all);
          }
        }
      }
    }
  }
}

TEST(CalcPatterns, AnIndexOutsideTheTableDrawsNothing) {
  for (const Drill& d : kDrills) {
    // The nearest invalid index on each side of the table. Both must return before any random call
    // and leave the count and the cards as they were.
    for (const int pattern : {-1, static_cast<int>(d.table.size())}) {
      DrillState s;
      s.QuestNum = 40;
      s.QuestList[1] = {3, 4, 5};
      ScriptedRandom rnd;
      EXPECT_EQ(d.make(s, rnd, pattern), std::nullopt) << d.name;
      EXPECT_TRUE(rnd.calls.empty()) << d.name;
      EXPECT_EQ(s.QuestNum, 40) << d.name;
      EXPECT_EQ(s.QuestList[1], (TQuest{3, 4, 5})) << d.name;
    }
  }
}

}  // namespace
}  // namespace numbario
