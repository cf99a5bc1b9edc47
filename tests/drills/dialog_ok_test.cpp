// The setup dialogs' OK as both editions run it: count rule, write-back, pattern, order, deck, start.
#include <gtest/gtest.h>

#include "drills/dialog_ok.h"
#include "support/running_drills.h"
#include "support/scripted_random.h"

namespace numbario {
namespace {

// The starting run is built with 9 as its argument, the value the table expects in QuestOp when a
// dialog has no say in it. Starting from a run under way, not a blank state, lets a field that OK
// resets be told from one it leaves alone.
DrillState Running() { return testing::SubtractionOnTheAnswerOfCard3(9); }

struct OkRow {
  const char* name;
  std::int32_t kind;
  DialogChoices choices;
  // The text OK writes back into the count field, or no value when the typed text stands as it is.
  std::optional<std::string> countText;
  std::int32_t questNum;
  std::int32_t questOp;      // 9 when OK must leave it alone
  std::int32_t randomOrder;  // 1 when OK must leave it alone
  bool draws;                // whether OK asks the random source at all
};

DialogChoices Count(const char* text, int pattern) {
  DialogChoices c;
  c.count = text;
  c.pattern = pattern;
  return c;
}

DialogChoices Order(int pattern, int randomOrder) {
  DialogChoices c;
  c.pattern = pattern;
  c.randomOrder = randomOrder;
  return c;
}

DialogChoices Rows(std::initializer_list<int> ticked, bool with0, bool with10, int randomOrder) {
  DialogChoices c;
  // Rows are indexed by their own number, so row 0 and row 10 are both valid indices and nothing
  // is shifted by one.
  for (int r : ticked) c.rows[static_cast<std::size_t>(r)] = true;
  c.with0 = with0;
  c.with10 = with10;
  c.randomOrder = randomOrder;
  return c;
}

// For times and division the deck size is ticked rows times factors: rows 2 and 3 with 1..9 give 2
// x 9 = 18, and row 0 with 0 and 10 added gives 1 x 11 = 11. Clock, times and division rows expect
// 9 in QuestOp because those dialogs do not write it. An ascending or empty deck asks for no
// random number, even when shuffling is chosen for the empty one.
const OkRow kOkTable[] = {
    {"addition: a count over the pattern's cap shows the cap", kAddKind, Count("99", 0), "10", 10, 0, 1, true},
    {"addition without a cap: above 40 shows 40", kAddKind, Count("41", 11), "40", 40, 11, 1, true},
    {"addition: a count in range is left as typed", kAddKind, Count("+7", 11), std::nullopt, 7, 11, 1, true},
    {"addition: full-width digits are read, left as typed", kAddKind, Count("２０", 11), std::nullopt, 20, 11, 1,
     true},
    {"addition: full-width digits over the cap show the cap", kAddKind, Count("９９", 0), "10", 10, 0, 1, true},
    {"subtraction: zero shows 1", kSubKind, Count("0", 14), "1", 1, 14, 1, true},
    {"three numbers: the clamp's 40 then the cap's 36", kThreeKind, Count("50", 1), "36", 36, 1, 1, true},
    {"clock hours: 40 stops at 12 and shows it", kClockKind, Count("40", 0), "12", 12, 9, 1, true},
    {"clock minutes: a negative count is 1, nothing shown", kClockKind, Count("-3", 4), std::nullopt, 1, 9, 1, true},
    {"clock minutes: a full-width minus is a sign", kClockKind, Count("－３", 4), std::nullopt, 1, 9, 1, true},
    {"clock minutes: above 40 is 40, nothing shown", kClockKind, Count("99", 4), std::nullopt, 40, 9, 1, true},
    {"numbers 6 to 10 ascending", kNumbersKind, Order(1, 0), std::nullopt, 5, 1, 0, false},
    {"numbers 1 to 10 shuffled", kNumbersKind, Order(2, 1), std::nullopt, 10, 2, 1, true},
    {"composition of 10 ascending", kWhatKind, Order(5, 0), std::nullopt, 9, 5, 0, false},
    {"times rows 2 and 3, factors 1..9, ascending", kTimesKind, Rows({2, 3}, false, false, 0), std::nullopt, 18, 9, 1,
     false},
    {"times row 0 with factors 0 and 10, shuffled", kTimesKind, Rows({0}, true, true, 1), std::nullopt, 11, 9, 1, true},
    {"division: row 10 alone, quotients 1..9", kDivideKind, Rows({10}, false, false, 0), std::nullopt, 9, 9, 1,
     false},
    {"division with no row ticked: an empty deck", kDivideKind, Rows({}, true, true, 1), std::nullopt, 0, 9, 1, false},
};

TEST(DialogOk, EveryDialogsRuleStartsTheRunAtCardOne) {
  for (const OkRow& row : kOkTable) {
    SCOPED_TRACE(row.name);
    // A fresh run for each row, so nothing one dialog writes can satisfy the next row's checks.
    DrillState s = Running();
    testing::ScriptedRandom rnd;
    const DialogOutcome out = DialogOk(s, rnd, row.kind, row.choices);
    EXPECT_FALSE(out.error.has_value());
    EXPECT_EQ(out.countText, row.countText);
    EXPECT_EQ(s.QuestNum, row.questNum);
    EXPECT_EQ(s.QuestOp, row.questOp);
    EXPECT_EQ(s.RandomOrder, row.randomOrder);
    // Only whether the source was asked is compared, not how often, so the shuffle may change its
    // number of draws without touching the table.
    EXPECT_EQ(rnd.calls.empty(), !row.draws);
    EXPECT_EQ(s.CardKind, row.kind);
    // The index is 1 even for the division row whose deck is empty.
    EXPECT_EQ(s.QuestIndex, 1);
    EXPECT_EQ(s.AnswerShown, 0);
  }
}

TEST(DialogOk, ACountThatIsNoIntegerChangesNothing) {
  for (const std::int32_t kind : {kAddKind, kSubKind, kThreeKind, kClockKind}) {
    // Parsing takes the whole text or nothing: a trailing letter or space and a leading full-width
    // space are refused, although full-width digits alone are accepted in the table above.
    for (const char* text : {"", "abc", "<b>7</b>", "２a", "　７", "7 "}) {
      SCOPED_TRACE(std::to_string(kind) + " '" + text + "'");
      DrillState s = Running();
      const DrillState before = s;
      testing::ScriptedRandom rnd;
      const DialogOutcome out = DialogOk(s, rnd, kind, Count(text, 0));
      // The message quotes the typed text unchanged, markup and full-width characters included.
      EXPECT_EQ(out.error, "'" + std::string(text) + "' は整数ではありません.");
      EXPECT_FALSE(out.countText.has_value());
      // These are the same six fields the table test checks after a successful OK, here compared
      // with a copy taken before the call.
      EXPECT_EQ(std::make_tuple(s.CardKind, s.QuestNum, s.QuestIndex, s.AnswerShown, s.QuestOp, s.RandomOrder),
                std::make_tuple(before.CardKind, before.QuestNum, before.QuestIndex, before.AnswerShown,
                                before.QuestOp, before.RandomOrder));
      // The count is refused before any card is drawn.
      EXPECT_TRUE(rnd.calls.empty());
    }
  }
}

TEST(DialogOk, DivisionRowsCountFromOne) {
  DrillState s = Running();
  testing::ScriptedRandom rnd;
  // Each row gives nine cards, quotients 1 to 9, and order 0 keeps them as built, so row 10 opens
  // at card 10. A row number read from zero would put the wrong divisor on both cards.
  DialogOk(s, rnd, kDivideKind, Rows({1, 10}, false, false, 0));
  EXPECT_EQ(s.QuestList[1], (TQuest{1, 1, 1}));    // row 1: 1÷1
  EXPECT_EQ(s.QuestList[10], (TQuest{10, 10, 1}));  // row 10: 10÷10
}

TEST(DialogOk, PatternListsAndCountLabels) {
  EXPECT_EQ(PatternCaptions(kNumbersKind).size(), 3u);
  EXPECT_EQ(PatternCaptions(kWhatKind).size(), 12u);
  EXPECT_EQ(PatternCaptions(kAddKind).size(), 15u);
  EXPECT_EQ(PatternCaptions(kSubKind).size(), 16u);
  EXPECT_EQ(PatternCaptions(kThreeKind).front(), "3つの和が10未満 (例 5+1+3)");
  EXPECT_EQ(PatternCaptions(kClockKind).back(), "何時何分(全て)");
  // Times tables are chosen by ticked rows, so there is no pattern list and, below, no count
  // label.
  EXPECT_TRUE(PatternCaptions(kTimesKind).empty());
  EXPECT_EQ(CountLabel(kSubKind, 3), "（40問中）");
  EXPECT_EQ(CountLabel(kClockKind, 3), "（132問中）");
  // A pattern of -1 gives an empty label and must not be used as an index.
  EXPECT_EQ(CountLabel(kClockKind, -1), "");
  EXPECT_EQ(CountLabel(kTimesKind, 0), "");
}

}  // namespace
}  // namespace numbario
