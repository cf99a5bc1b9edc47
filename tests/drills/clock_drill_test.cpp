// Clock reading: decks of distinct times per pattern, the count rule and the answer in words.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "drills/clock_drill.h"
#include "support/scripted_random.h"

namespace numbario {
namespace {

using testing::ScriptedRandom;

// Checks the clock drill from dialog item to spoken time. An item is mapped to a step code, and
// the step selects the pattern that MakeQuestClock draws from, redrawing any time already in the
// deck. Seeded runs check the ranges and distinctness, and scripted ones the exact order of calls.
// The count rule and the answer wording are tested separately, without a deck.
struct PatternRow {
  const char* name;
  int item;
  int step;
  std::set<std::int32_t> minutes;  // every minute the pattern may give
  int count;                       // a deck as large as the dialog allows
};

// The item is also the row's index in ClockPatterns(), so the order matters. An empty minute set
// means that no list is checked, just the range 0 to 59.
const PatternRow kRows[] = {
    {"whole hours", 0, 0, {0}, 12},
    {"half hours", 1, 30, {30}, 12},
    {"ten-minute steps", 2, 10, {10, 20, 30, 40, 50}, 40},
    {"five-minute steps", 3, 5, {5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55}, 40},
    {"any minute", 4, 1, {}, 40},
};

TEST(MakeQuestClock, DecksOfDistinctTimesWithThePatternsMinutes) {
  for (const PatternRow& row : kRows) {
    ASSERT_EQ(ClockStepCode(row.item), row.step) << row.name;
    for (unsigned seed = 1; seed <= 20; ++seed) {
      DrillState s;
      s.QuestNum = row.count;
      ScriptedRandom rnd(seed);
      MakeQuestClock(s, rnd, row.step);
      ASSERT_EQ(s.QuestNum, row.count) << row.name;
      std::set<std::int32_t> times, hours;
      for (int i = 1; i <= s.QuestNum; ++i) {
        const TQuest& q = s.QuestList[i];
        EXPECT_GE(q.Num1, 1) << row.name;
        EXPECT_LE(q.Num1, 12) << row.name;
        if (!row.minutes.empty()) {
          EXPECT_TRUE(row.minutes.count(q.Num2)) << row.name << " minute " << q.Num2;
        }
        EXPECT_GE(q.Num2, 0) << row.name;
        EXPECT_LE(q.Num2, 59) << row.name;
        // Packs a time into one number, 7:45 into 745. Minutes stay below 100, so two different
        // times cannot collide.
        times.insert(100 * q.Num1 + q.Num2);
        hours.insert(q.Num1);
      }
      EXPECT_EQ(times.size(), static_cast<std::size_t>(row.count)) << row.name << " seed " << seed;
      // These patterns have one minute value, so twelve distinct times must use each hour once.
      if (row.count == 12) {
        EXPECT_EQ(hours.size(), 12u) << row.name;
      }
      // The hour is drawn first, then the minute where the pattern has more than one.
      const std::size_t perCard = row.minutes.size() == 1 ? 1 : 2;
      // Rejected candidates count too, so the total is a multiple of the calls per candidate but
      // can exceed the deck size. The empty set of the last pattern has size 0 and so falls under
      // two calls.
      ASSERT_EQ(rnd.calls.size() % perCard, 0u) << row.name;
      for (std::size_t k = 0; k < rnd.calls.size(); k += perCard) EXPECT_EQ(rnd.calls[k], 12) << row.name;
    }
  }
}

// The label beside the count field names how many times the pattern can really produce.
TEST(ClockPatterns, CountLabelsTellTheNumberOfDistinctTimes) {
  ScriptedRandom rnd(7);
  for (const PatternRow& row : kRows) {
    const ClockPattern& p = ClockPatterns()[static_cast<std::size_t>(row.item)];
    std::set<std::int32_t> times;
    // Far more draws than the at most 12 * 60 = 720 times on a clock face, so a possible time
    // being missed is practically ruled out and the set size can stand for the supply.
    for (int k = 0; k < 30000; ++k) {
      TQuest q;
      p.pattern.draw(q, rnd);
      times.insert(100 * q.Num1 + q.Num2);
    }
    // Ten-minute steps, for example, give 12 hours * 5 minutes = 60, and the label must carry that
    // number.
    EXPECT_EQ(std::string(p.countLabel), "（" + std::to_string(times.size()) + "問中）") << row.name;
  }
}

TEST(MakeQuestClock, RepeatedTimeIsDrawnAgainInItsSlot) {
  DrillState s;
  s.QuestNum = 2;
  // The 77 must survive, as the generator writes just the hour and minute of a card; the 9s in
  // slot 3 must survive because the deck ends at 2.
  s.QuestList[1].Num3 = 77;
  s.QuestList[3] = {9, 9, 9};
  // 1:10, then 1:10 again (rejected), then 1:20 (kept: only the hour repeats).
  ScriptedRandom rnd{0, 0, 0, 0, 0, 1};
  MakeQuestClock(s, rnd, 10);
  EXPECT_EQ(s.QuestList[1], (TQuest{1, 10, 77}));
  EXPECT_EQ(s.QuestList[2], (TQuest{1, 20, 0}));
  EXPECT_EQ(s.QuestList[3], (TQuest{9, 9, 9}));
  // Three candidates, hour before minute each time. The repeated 1:10 costs a full pair of calls,
  // since both parts are drawn again.
  EXPECT_EQ(rnd.calls, (std::vector<std::int32_t>{12, 5, 12, 5, 12, 5}));
}

TEST(MakeQuestClock, UnknownStepLeavesTheDeck) {
  // None of these is a step code from the pattern rows, which use 0, 30, 10, 5 and 1.
  for (int step : {2, 15, 60, -1}) {
    DrillState s;
    s.QuestNum = 3;
    s.QuestList[1] = {4, 4, 4};
    ScriptedRandom rnd;
    MakeQuestClock(s, rnd, step);
    EXPECT_EQ(s.QuestList[1], (TQuest{4, 4, 4})) << step;
    EXPECT_TRUE(rnd.calls.empty()) << step;
  }
}

// Called with more cards than a pattern holds, the generator stops at its supply instead of
// drawing for ever.
TEST(MakeQuestClock, CountBeyondTheSupplyEnds) {
  DrillState s;
  s.QuestNum = 40;
  ScriptedRandom rnd(3);
  MakeQuestClock(s, rnd, 30);
  EXPECT_EQ(s.QuestNum, 12);
}

TEST(ClockCount, FirstTwoPatternsStopAtTwelveThenOneToForty) {
  struct Row {
    const char* name;
    std::int32_t typed;
    int item;
    std::int32_t questNum;
    std::optional<std::string> field;
  };
  // Text is written back to the field just when the first two patterns cut a count above 12.
  // Limits at 1 and 40 change the count silently, unlike ClampCount, which returns a text for
  // them.
  const Row rows[] = {
      {"whole hours above 12 write 12", 40, 0, 12, "12"},
      {"half hours above 12 write 12", 15, 1, 12, "12"},
      {"far above on whole hours", 99, 0, 12, "12"},
      {"12 itself stays", 12, 0, 12, std::nullopt},
      {"below the cap stays", 7, 1, 7, std::nullopt},
      {"13 on ten-minute steps is no cap", 13, 2, 13, std::nullopt},
      {"above 40 lowers quietly", 99, 2, 40, std::nullopt},
      {"above 40 on five-minute steps", 41, 3, 40, std::nullopt},
      {"above 40 on any minute", 999, 4, 40, std::nullopt},
      {"zero gives one card quietly", 0, 3, 1, std::nullopt},
      {"negative gives one card quietly", -5, 0, 1, std::nullopt},
  };
  for (const Row& row : rows) {
    const CountOutcome out = ClockCount(row.typed, row.item);
    EXPECT_EQ(out.questNum, row.questNum) << row.name;
    EXPECT_EQ(out.fieldText, row.field) << row.name;
  }
}

TEST(ClockAnswerText, TimeInWords) {
  struct Row {
    std::int32_t hour, minute;
    const char* text;
  };
  // The minute word follows the last digit in these rows: 0, 1, 3, 6 and 8 take ぷん, while 2, 4, 5,
  // 7 and 9 take ふん. A whole hour drops the minutes and gets one blank on each side.
  const Row rows[] = {
      {12, 30, "12じ30ぷん"}, {7, 45, "7じ45ふん"},  {10, 5, "10じ5ふん"},  {2, 14, "2じ14ふん"},
      {8, 1, "8じ1ぷん"},     {11, 26, "11じ26ぷん"}, {1, 58, "1じ58ぷん"},  {4, 47, "4じ47ふん"},
      {6, 33, "6じ33ぷん"},   {3, 22, "3じ22ふん"},  {5, 59, "5じ59ふん"},  {9, 0, " 9じ "},
      {12, 0, " 12じ "},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(ClockAnswerText(row.hour, row.minute), row.text) << row.hour << ":" << row.minute;
  }
}

}  // namespace
}  // namespace numbario
