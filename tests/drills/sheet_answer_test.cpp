// What a worksheet asks: every card a pattern can draw, the widest answer a deck's settings allow,
// and the clock's blank beside its key.
#include <gtest/gtest.h>

#include <set>

#include "drills/calc_add.h"
#include "drills/calc_sub.h"
#include "drills/calc_three.h"
#include "drills/clock_drill.h"
#include "drills/deck.h"
#include "drills/drills.h"

namespace numbario {
namespace {

std::vector<std::pair<std::string, const DrawPattern*>> AllDrawPatterns() {
  std::vector<std::pair<std::string, const DrawPattern*>> out;
  for (const DrawPattern& p : kAddPatterns) out.emplace_back("add", &p);
  for (const DrawPattern& p : kSubPatterns) out.emplace_back("sub", &p);
  for (const DrawPattern& p : kThreePatterns) out.emplace_back("three", &p);
  for (const ClockPattern& p : ClockPatterns()) out.emplace_back("clock", &p.pattern);
  return out;
}

// The enumeration finds as many different cards as each pattern says it can supply: a draw it
// missed or a bound it read wrong shows as a smaller number.
TEST(ForEachCard, FindsEveryCardAPatternCanSupply) {
  for (const auto& drawn : AllDrawPatterns()) {
    const DrawPattern& pattern = *drawn.second;
    std::set<std::int32_t> keys;
    ForEachCard(pattern, [&](const TQuest& q) {
      EXPECT_TRUE(pattern.accept(q)) << pattern.caption;
      keys.insert(pattern.key(q));
    });
    EXPECT_EQ(static_cast<int>(keys.size()), pattern.supply) << drawn.first << " " << pattern.caption;
  }
}

DrillState Dealt(std::int32_t kind, const DialogChoices& choices) {
  DrillState s;
  SeededRandom rnd(7);
  EXPECT_FALSE(DealNewDeck(s, rnd, kind, choices).outcome.error);
  return s;
}

std::array<bool, 11> Rows(std::initializer_list<int> ticked) {
  std::array<bool, 11> rows{};
  for (int r : ticked) rows[static_cast<std::size_t>(r)] = true;
  return rows;
}

TEST(WidestAnswerDigits, FollowsTheSettingsNotTheCardsDealt) {
  struct Case {
    const char* catches;
    std::int32_t kind;
    DialogChoices choices;
    int digits;
  };
  const Case cases[] = {
      {"sums up to 5 need one digit", kAddKind, {.count = "10", .pattern = 0}, 1},
      {"sums up to 10 leave room for 10", kAddKind, {.count = "20", .pattern = 2}, 2},
      {"one card dealt still leaves room for 10", kAddKind, {.count = "1", .pattern = 2}, 2},
      {"40+60 makes 100", kAddKind, {.count = "5", .pattern = 12}, 3},
      {"a difference of 0 is one digit", kSubKind, {.count = "5", .pattern = 3}, 1},
      {"8+2+10 reaches 20", kThreeKind, {.count = "3", .pattern = 3}, 2},
      {"every clock has 12じ", kClockKind, {.count = "1", .pattern = 0}, 2},
      {"九九 of 1 to 9 up to 81", kTimesKind, {.count = "", .pattern = -1, .rows = Rows({1, 2, 9})}, 2},
      {"the row of 1 alone", kTimesKind, {.count = "", .pattern = -1, .rows = Rows({1})}, 1},
      {"10×10", kTimesKind, {.count = "", .pattern = -1, .rows = Rows({10}), .with10 = true}, 3},
      {"no row ticked: no card", kTimesKind, {.count = "", .pattern = -1}, 0},
      {"わり算 answers of one digit", kDivideKind, {.count = "", .pattern = -1, .rows = Rows({3, 4})}, 1},
      {"わり算 with 10", kDivideKind, {.count = "", .pattern = -1, .rows = Rows({3}), .with10 = true}, 2},
      {"the numbers 1 to 5", kNumbersKind, {.count = "", .pattern = 0}, 1},
      {"the numbers up to 10", kNumbersKind, {.count = "", .pattern = 2}, 2},
      {"10 composed", kWhatKind, {.count = "", .pattern = 5}, 2},
      {"10 decomposed", kWhatKind, {.count = "", .pattern = 11}, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(WidestAnswerDigits(Dealt(c.kind, c.choices)), c.digits) << c.catches;
}

// The clock's blank is its key with a box for each number: the same じ, ふん or ぷん as the card's own
// answer, and no minutes on a whole hour.
TEST(SheetLineOf, TheClocksBlankIsItsKeyWithBoxes) {
  DrillState s;
  s.CardKind = kClockKind;
  s.QuestNum = 4;
  s.QuestList[1] = {7, 45, 0};
  s.QuestList[2] = {10, 10, 0};
  s.QuestList[3] = {3, 0, 0};
  s.QuestList[4] = {12, 1, 0};
  const std::pair<std::string, std::string> expected[] = {
      {"□じ□ふん", "7じ45ふん"}, {"□じ□ぷん", "10じ10ぷん"}, {"□じ", "3じ"}, {"□じ□ぷん", "12じ1ぷん"}};
  for (int i = 1; i <= 4; ++i) {
    const SheetLine line = SheetLineOf(s, *DrillOf(kClockKind), i);
    EXPECT_EQ(std::make_pair(line.ask, line.key), expected[i - 1]) << i;
  }
}

}  // namespace
}  // namespace numbario
