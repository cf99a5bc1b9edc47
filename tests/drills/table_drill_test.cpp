// Enumeration, shuffle and card texts of the multiplication and division tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "drills/shuffle.h"
#include "drills/table_drill.h"
#include "support/scripted_random.h"

namespace numbario {
namespace {

using testing::ScriptedRandom;

// Puts the multiplication and division decks through one set of checks: enumeration of the ticked
// rows, shuffle and card texts. Table selects the drill, Build ticks the rows and calls that
// drill's maker, and FactOf turns a card of either layout back into its row and factor, so the
// same order and range checks serve both. Holds checks a card's arithmetic, and Deck copies slots
// 1 to QuestNum, the part of QuestList that makes up the deck.
enum class Table { Times, Divide };

// The row and the factor k a card was made from, read back by its drill's field layout.
struct Fact {
  int row;
  int k;
  // Compares row first, then k, which is the table order the enumeration has to follow.
  friend auto operator<=>(const Fact&, const Fact&) = default;
};

// Multiplication keeps row, factor, product; division keeps dividend, divisor, quotient, with the
// divisor as the row. So the division card {27, 3, 9} is row 3 with k = 9.
Fact FactOf(Table t, const TQuest& q) { return t == Table::Times ? Fact{q.Num1, q.Num2} : Fact{q.Num2, q.Num3}; }

bool Holds(Table t, const TQuest& q) {
  // Division is checked as a product, which rules out a remainder and never divides by zero.
  return t == Table::Times ? q.Num3 == q.Num1 * q.Num2 : q.Num1 == q.Num2 * q.Num3;
}

void Build(Table t, DrillState& s, const std::vector<int>& rows, bool with0, bool with10) {
  if (t == Table::Times) {
    std::array<bool, 11> flags{};
    for (int r : rows) flags[static_cast<std::size_t>(r)] = true;
    MakeQuest99(s, flags, with0, with10);
  } else {
    std::array<bool, 10> flags{};
    // Division has no row 0, so flag 0 is row 1. A 0 in rows would index outside the array.
    for (int r : rows) flags[static_cast<std::size_t>(r - 1)] = true;
    MakeQuestW99(s, flags, with0, with10);
  }
}

std::vector<TQuest> Deck(const DrillState& s) {
  return {s.QuestList.begin() + 1, s.QuestList.begin() + 1 + s.QuestNum};
}

const std::vector<int> kAllTimesRows{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
const std::vector<int> kAllDivideRows{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
// No card has a negative number, so a slot still holding this was not written.
const TQuest kLeftover{-1, -1, -1};

struct EnumCase {
  const char* name;
  Table table;
  std::vector<int> rows;
  bool with0;
  bool with10;
  // Ticked rows times allowed factors: 11 x 11 = 121 for full multiplication, 10 x 11 = 110 for
  // full division.
  int count;
  TQuest first;
  TQuest last;
};

// The order in which rows are listed has no effect, as only flags reach the maker: {3, 2} still
// starts with row 2.
const EnumCase kEnumCases[] = {
    {"full multiplication deck fills the last slot", Table::Times, kAllTimesRows, true, true, 121, {0, 0, 0},
     {10, 10, 100}},
    {"full division deck", Table::Divide, kAllDivideRows, true, true, 110, {0, 1, 0}, {100, 10, 10}},
    {"rows 2 and 3 multiply 1 to 9", Table::Times, {3, 2}, false, false, 18, {2, 1, 2}, {3, 9, 27}},
    {"rows 2 and 3 divide to quotients 1 to 9", Table::Divide, {3, 2}, false, false, 18, {2, 2, 1}, {27, 3, 9}},
    {"factor 0 alone: 5x0 to 5x9", Table::Times, {5}, true, false, 10, {5, 0, 0}, {5, 9, 45}},
    {"factor 10 alone: 5x1 to 5x10", Table::Times, {5}, false, true, 10, {5, 1, 5}, {5, 10, 50}},
    {"quotient 0 alone: 0/5 to 45/5", Table::Divide, {5}, true, false, 10, {0, 5, 0}, {45, 5, 9}},
    {"quotient 10 alone: 5/5 to 50/5", Table::Divide, {5}, false, true, 10, {5, 5, 1}, {50, 5, 10}},
    {"row 0 first and all zero answers", Table::Times, {10, 0}, false, false, 18, {0, 1, 0}, {10, 9, 90}},
    {"row 10 of division alone", Table::Divide, {10}, false, false, 9, {10, 10, 1}, {90, 10, 9}},
    {"no row ticked", Table::Times, {}, true, true, 0, {}, {}},
    {"no row ticked in division", Table::Divide, {}, true, true, 0, {}, {}},
};

TEST(TableEnumeration, GivesEveryFactOfTheTickedRowsInTableOrder) {
  for (const EnumCase& c : kEnumCases) {
    SCOPED_TRACE(c.name);
    DrillState s;
    s.QuestList.fill(kLeftover);
    // Stands for the count of an earlier deck, which the maker has to replace, with 0 too when no
    // row is ticked.
    s.QuestNum = 77;
    Build(c.table, s, c.rows, c.with0, c.with10);
    ASSERT_EQ(s.QuestNum, c.count);
    // An empty deck has no first or last card; its slot 1 belongs to the leftovers checked below.
    if (c.count > 0) {
      EXPECT_EQ(s.QuestList[1], c.first);
      EXPECT_EQ(s.QuestList[static_cast<std::size_t>(c.count)], c.last);
    }
    const int lo = c.with0 ? 0 : 1;
    const int hi = c.with10 ? 10 : 9;
    const std::vector<TQuest> deck = Deck(s);
    for (std::size_t i = 0; i < deck.size(); ++i) {
      const Fact f = FactOf(c.table, deck[i]);
      EXPECT_TRUE(Holds(c.table, deck[i])) << "card " << i + 1;
      // With the exact count and the strict order below, this proves the deck complete: 18
      // different facts within 2 rows and 9 factors leave none out.
      EXPECT_TRUE(std::ranges::count(c.rows, f.row) == 1 && f.k >= lo && f.k <= hi) << "card " << i + 1;
      // Strictly ascending by row, then k: table order without repeats.
      if (i > 0) {
        EXPECT_LT(FactOf(c.table, deck[i - 1]), f) << "card " << i + 1;
      }
    }
    // Slots behind the deck keep what was there.
    for (std::size_t i = static_cast<std::size_t>(c.count) + 1; i < s.QuestList.size(); ++i) {
      EXPECT_EQ(s.QuestList[i], kLeftover) << "slot " << i;
    }
  }
}

TEST(TableShuffle, KeepsTheSameCardsEachStillAFact) {
  for (Table t : {Table::Times, Table::Divide}) {
    SCOPED_TRACE(t == Table::Times ? "multiplication" : "division");
    DrillState s;
    Build(t, s, t == Table::Times ? kAllTimesRows : kAllDivideRows, true, true);
    std::vector<TQuest> ordered = Deck(s);
    // The seed is fixed, so the check that the order changed does not depend on chance.
    ScriptedRandom rnd(2024u);
    ShuffleQuestList(s, rnd);
    std::vector<TQuest> shuffled = Deck(s);
    EXPECT_NE(shuffled, ordered);
    EXPECT_TRUE(std::ranges::all_of(shuffled, [t](const TQuest& q) { return Holds(t, q); }));
    // The answer would not do as a key, since the cards of multiplication row 0 all have the
    // answer 0.
    const auto byFact = [t](const TQuest& a, const TQuest& b) { return FactOf(t, a) < FactOf(t, b); };
    std::ranges::sort(shuffled, byFact);
    // The facts are all different, so sorting has one possible result, and a lost or doubled card
    // would break the equality.
    EXPECT_EQ(shuffled, ordered);
  }
}

TEST(TableShuffle, SmallestDeckSwapsEachOfItsNinePositionsOnce) {
  DrillState s;
  Build(Table::Times, s, {4}, false, false);
  // r = 9, 1, 1, then positions 4..9 each with itself.
  // 4x1..4x9 -> (1<>9) 4x9 4x2 4x3 .. 4x1 -> (2<>1) 4x2 4x9 4x3 -> (3<>1) 4x3 4x9 4x2 .. 4x1
  ScriptedRandom rnd{8, 0, 0, 3, 4, 5, 6, 7, 8};
  ShuffleQuestList(s, rnd);
  EXPECT_EQ(rnd.calls, std::vector<int>(9, 9));
  EXPECT_EQ(s.QuestList[1], (TQuest{4, 3, 12}));
  EXPECT_EQ(s.QuestList[2], (TQuest{4, 9, 36}));
  EXPECT_EQ(s.QuestList[3], (TQuest{4, 2, 8}));
  EXPECT_EQ(s.QuestList[4], (TQuest{4, 4, 16}));
  // The first swap moved 4x1 here, and the last step swaps position 9 with itself.
  EXPECT_EQ(s.QuestList[9], (TQuest{4, 1, 4}));
}

struct TextCase {
  const char* name;
  Table table;
  TQuest card;
  const char* question;
  const char* answer;
  // The sign counts as two half-width cells: 7, sign and 8 make 1 + 2 + 1 = 4, while 100, sign and
  // 10 make 7.
  int questionCells;
};

const TextCase kTextCases[] = {
    {"multiplication sign U+00D7, no blanks", Table::Times, {7, 8, 56}, "7\u00D78", "  56  ", 4},
    {"largest product", Table::Times, {10, 10, 100}, "10\u00D710", "  100  ", 6},
    {"row 0 answers 0", Table::Times, {0, 7, 0}, "0\u00D77", "  0  ", 4},
    {"division sign U+00F7, no blanks", Table::Divide, {56, 7, 8}, "56\u00F77", "  8  ", 5},
    {"largest dividend", Table::Divide, {100, 10, 10}, "100\u00F710", "  10  ", 7},
    {"zero dividend", Table::Divide, {0, 1, 0}, "0\u00F71", "  0  ", 4},
};

TEST(TableTexts, QuestionJoinsNumbersAndSignAnswerIsPadded) {
  for (const TextCase& c : kTextCases) {
    SCOPED_TRACE(c.name);
    const CardTexts texts = c.table == Table::Times ? Texts99(c.card) : TextsW99(c.card);
    EXPECT_EQ(texts.question, c.question);
    EXPECT_EQ(texts.answer, c.answer);
    EXPECT_EQ(HalfWidthCells(texts.question), c.questionCells);
  }
}

}  // namespace
}  // namespace numbario
