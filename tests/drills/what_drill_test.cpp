// The split table, the decks of the twelve patterns and the card texts of composition and decomposition.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drills/what_drill.h"
#include "support/scripted_random.h"

namespace numbario {
namespace {

using testing::ScriptedRandom;

// Follows composition and decomposition cards from the split table to their texts. The table fills
// QuestList with the splits of 3 to 10, a pattern takes a stretch of its rows into QuestOrder, and
// TextsWhat words a row as a sum or as a missing part, depending on the pattern in QuestOp. Cards
// walks that path for a dealt state. Patterns 0 to 5 and 6 to 11 use the same stretches and differ
// in wording.
std::vector<int> Order(const DrillState& s) { return {s.QuestOrder.begin() + 1, s.QuestOrder.begin() + 1 + s.QuestNum}; }

std::vector<int> Rows(int first, int last) {
  std::vector<int> rows;
  // The last row is included: 10 to 14 gives five rows.
  for (int r = first; r <= last; ++r) rows.push_back(r);
  return rows;
}

// The question and answer texts of the run, card by card.
std::vector<std::string> Cards(const DrillState& s) {
  std::vector<std::string> cards;
  for (int row : Order(s)) {
    // The order list holds row numbers of the table, so each card takes two lookups. The bar joins
    // question and answer into one string to compare.
    const CardTexts t = TextsWhat(s.QuestList[static_cast<std::size_t>(row)], s.QuestOp);
    cards.push_back(t.question + "|" + t.answer);
  }
  return cards;
}

DrillState Ascending(int pattern) {
  DrillState s;
  // Cards takes the wording from QuestOp, so it has to match the pattern that is dealt.
  s.QuestOp = pattern;
  ScriptedRandom rnd;
  MakeQuestWhat(s, rnd, pattern, false);
  return s;
}

const TQuest kLeftover{-1, -1, -1};

TEST(MakeWhatTable, EverySplitByWholeThenFirstPartOverEarlierRows) {
  struct Whole {
    int whole, firstRow, lastRow;
  };
  // A whole w has w - 1 splits, so the stretches grow from 2 rows to 9 and add up to 44.
  const Whole wholes[] = {{3, 1, 2},   {4, 3, 5},   {5, 6, 9},   {6, 10, 14},
                          {7, 15, 20}, {8, 21, 27}, {9, 28, 35}, {10, 36, 44}};
  DrillState s;
  std::fill(s.QuestList.begin(), s.QuestList.end(), kLeftover);
  MakeWhatTable(s);
  for (const Whole& w : wholes) {
    for (int row = w.firstRow; row <= w.lastRow; ++row) {
      // The first part counts up within its whole: row 12 is the third row of 6, so a = 3 and the
      // card is {3, 3, 6}.
      const int a = row - w.firstRow + 1;
      EXPECT_EQ(s.QuestList[static_cast<std::size_t>(row)], (TQuest{a, w.whole - a, w.whole})) << "row " << row;
    }
  }
  // The table must stop at its last row and leave the next slot as it was.
  EXPECT_EQ(s.QuestList[kWhatTableRows + 1], kLeftover);
}

struct PatternCase {
  const char* name;
  int pattern;
  const char* caption;
  // Both rows are included and so give the deck size: 36 to 44 make 9 cards.
  int firstRow, lastRow;
  const char* firstCard;
  const char* lastCard;
};

const PatternCase kPatterns[] = {
    {"Compose345", 0, "3・4・5の合成", 1, 9, "1と2で|  3  ", "4と1で|  5  "},
    {"Compose6", 1, "6の合成", 10, 14, "1と5で|  6  ", "5と1で|  6  "},
    {"Compose7", 2, "7の合成", 15, 20, "1と6で|  7  ", "6と1で|  7  "},
    {"Compose8", 3, "8の合成", 21, 27, "1と7で|  8  ", "7と1で|  8  "},
    {"Compose9", 4, "9の合成", 28, 35, "1と8で|  9  ", "8と1で|  9  "},
    {"Compose10", 5, "10の合成", 36, 44, "1と9で|  10  ", "9と1で|  10  "},
    {"Decompose345", 6, "3・4・5の分解", 1, 9, "3は1と□|  2  ", "5は4と□|  1  "},
    {"Decompose6", 7, "6の分解", 10, 14, "6は1と□|  5  ", "6は5と□|  1  "},
    {"Decompose7", 8, "7の分解", 15, 20, "7は1と□|  6  ", "7は6と□|  1  "},
    {"Decompose8", 9, "8の分解", 21, 27, "8は1と□|  7  ", "8は7と□|  1  "},
    {"Decompose9", 10, "9の分解", 28, 35, "9は1と□|  8  ", "9は8と□|  1  "},
    {"Decompose10", 11, "10の分解", 36, 44, "10は1と□|  9  ", "10は9と□|  1  "},
};

void PrintTo(const PatternCase& c, std::ostream* os) { *os << c.name; }

class WhatPatterns : public ::testing::TestWithParam<PatternCase> {};

TEST_P(WhatPatterns, ListsItsRowsAscendingAndReadsThem) {
  const PatternCase& c = GetParam();
  EXPECT_EQ(std::string(kWhatPatterns[static_cast<std::size_t>(c.pattern)].caption), c.caption);
  const DrillState s = Ascending(c.pattern);
  EXPECT_EQ(Order(s), Rows(c.firstRow, c.lastRow));
  const std::vector<std::string> cards = Cards(s);
  // front and back need at least one card, so an empty deck ends the test here.
  ASSERT_FALSE(cards.empty());
  EXPECT_EQ(cards.front(), c.firstCard);
  EXPECT_EQ(cards.back(), c.lastCard);
}

TEST_P(WhatPatterns, ShuffledIsAPermutationOfItsRows) {
  const PatternCase& c = GetParam();
  const int n = c.lastRow - c.firstRow + 1;
  for (unsigned seed = 1; seed <= 20; ++seed) {
    DrillState s;
    ScriptedRandom rnd(seed);
    // QuestOp is not set, as this test compares row numbers and makes no texts.
    MakeQuestWhat(s, rnd, c.pattern, true);
    std::vector<int> sorted = Order(s);
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, Rows(c.firstRow, c.lastRow)) << "seed " << seed;
    // One draw per row, each below n: pattern 5 asks for nine numbers below 9.
    EXPECT_EQ(rnd.calls, std::vector<int>(static_cast<std::size_t>(n), n)) << "seed " << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(, WhatPatterns, ::testing::ValuesIn(kPatterns),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(MakeQuestWhat, CompositionOf345CardByCard) {
  // Rows 1 to 9 hold three wholes with 2, 3 and 4 splits. The order of the parts matters, so 1と2
  // and 2と1 are two cards.
  EXPECT_EQ(Cards(Ascending(0)), (std::vector<std::string>{"1と2で|  3  ", "2と1で|  3  ", "1と3で|  4  ", "2と2で|  4  ",
                                                     "3と1で|  4  ", "1と4で|  5  ", "2と3で|  5  ", "3と2で|  5  ",
                                                     "4と1で|  5  "}));
}

TEST(MakeQuestWhat, DecompositionOf10CardByCard) {
  // The first part is given and the second asked for, so the answers fall from 9 to 1.
  EXPECT_EQ(Cards(Ascending(11)), (std::vector<std::string>{"10は1と□|  9  ", "10は2と□|  8  ", "10は3と□|  7  ",
                                                      "10は4と□|  6  ", "10は5と□|  5  ", "10は6と□|  4  ",
                                                      "10は7と□|  3  ", "10は8と□|  2  ", "10は9と□|  1  "}));
}

TEST(MakeQuestWhat, CompositionOf6HasThreeAndThreeThird) {
  const std::vector<std::string> cards = Cards(Ascending(1));
  ASSERT_EQ(cards.size(), 5u);
  // Row 12, the third of rows 10 to 14; with equal parts there is no mirrored card.
  EXPECT_EQ(cards[2], "3と3で|  6  ");
}

TEST(MakeQuestWhat, PatternOutsideTheListChangesNothing) {
  for (int pattern : {-1, 12}) {
    DrillState s;
    s.QuestNum = 7;
    s.QuestList[1] = kLeftover;
    ScriptedRandom rnd;
    MakeQuestWhat(s, rnd, pattern, true);
    EXPECT_EQ(s.QuestNum, 7);
    // Slot 1 is the first row of the split table, so its old value shows that the table was not
    // built either.
    EXPECT_EQ(s.QuestList[1], kLeftover);
    EXPECT_TRUE(rnd.calls.empty());
  }
}

TEST(TextsWhat, SignsAreTheExactCharacters) {
  // と U+3068, で U+3067, は U+306F, □ U+25A1; the answer blanks are ASCII.
  EXPECT_EQ(TextsWhat({2, 3, 5}, 0).question, "2\u30683\u3067");
  EXPECT_EQ(TextsWhat({2, 3, 5}, 6).question, "5\u306F2\u3068\u25A1");
  EXPECT_EQ(TextsWhat({2, 3, 5}, 6).answer, "  3  ");
  EXPECT_EQ(std::string(kWhatPatterns[0].caption), "3\u30FB4\u30FB5\u306E\u5408\u6210");
}

}  // namespace
}  // namespace numbario
