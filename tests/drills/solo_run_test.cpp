// The solo run: each drill's expected answer, typed answers, missed cards again, the first-try score, the time.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "drills/dialog_ok.h"
#include "drills/drills.h"
#include "drills/number_drill.h"
#include "drills/solo_run.h"
#include "drills/table_drill.h"
#include "drills/what_drill.h"
#include "support/scripted_random.h"

namespace numbario {
namespace {

using testing::ScriptedRandom;

// Plays the solo run from the child's side and checks the pieces it rests on: the expected answer,
// the verdict on typed digits, the entry fields and the texts of score and time. Helpers build
// small decks whose cards sit at positions 1 to QuestNum. A run takes a deck, the chosen
// positions, a mode with its limit, a random source and a start time; each card is then answered
// by typing and Submit, or by ShowAnswer and Mark, and Next moves on. Times are handed in as
// milliseconds and draws come from a scripted source, so exact orders and durations can be written
// in the tables.
DrillState Numbers(int range) {
  DrillState s;
  ScriptedRandom rnd;
  MakeQuestNum(s, rnd, range, false);
  s.CardKind = kNumbersKind;
  return s;
}

// The pattern goes both into QuestOp and to MakeQuestWhat. The rows below use 1 for a composition
// (3 and 3 make 6) and 11 for a decomposition, where card 1 of 10 asks for the missing 9.
DrillState What(int pattern) {
  DrillState s;
  ScriptedRandom rnd;
  s.QuestOp = pattern;
  MakeQuestWhat(s, rnd, pattern, false);
  s.CardKind = kWhatKind;
  return s;
}

// One card in slot 1 of QuestList.
DrillState Listed(std::int32_t kind, TQuest card, int pattern = 0) {
  DrillState s;
  s.CardKind = kind;
  s.QuestNum = 1;
  // For cards of three numbers the pattern decides the signs: {18, 8, 6} under pattern 5 is 18-8-6
  // = 4, while {9, 5, 6} under pattern 7 is 9-5+6 = 10. With the wrong pattern the same card
  // expects another answer.
  s.QuestOp = pattern;
  s.QuestList[1] = card;
  return s;
}

// The row is itself the index here, 0 to 10, hence eleven flags. Without with0 card i of row 7 is
// 7×i, so card 8 expects 56; with it the ×0 card comes first and the others move up by one.
DrillState Times(int row, bool with0, bool with10 = false) {
  DrillState s;
  std::array<bool, 11> rows{};
  rows[static_cast<std::size_t>(row)] = true;
  MakeQuest99(s, rows, with0, with10);
  s.CardKind = kTimesKind;
  return s;
}

DrillState Divide(int row) {
  DrillState s;
  std::array<bool, 10> rows{};
  // Division has no row 0, so its ten flags start at row 1 and row 10 sits in the last one. A row
  // of 0 would index outside the array.
  rows[static_cast<std::size_t>(row - 1)] = true;
  MakeQuestW99(s, rows, false, false);
  s.CardKind = kDivideKind;
  return s;
}

// Each row owns its deck by value, so no row can disturb another. An empty answer stands for a
// question that cannot be asked: a position outside the deck or a kind with no drill.
struct ExpectedRow {
  const char* name;
  DrillState deck;
  std::int32_t index;
  std::optional<CardAnswer> answer;
};

TEST(ExpectedAnswer, EachDrillAsksWhatItsAnswerFaceShows) {
  const ExpectedRow rows[] = {
      {"numbers: the dots of card 2 of 6..10", Numbers(1), 2, CardAnswer::Number(7)},
      {"numbers: ten dots", Numbers(2), 10, CardAnswer::Number(10)},
      {"composition 3と3で: the whole", What(1), 3, CardAnswer::Number(6)},
      {"decomposition 10は1と□: the missing part", What(11), 1, CardAnswer::Number(9)},
      {"decomposition 10は9と□: the missing part", What(11), 9, CardAnswer::Number(1)},
      {"addition 8+5", Listed(kAddKind, {8, 5, 0}), 1, CardAnswer::Number(13)},
      {"addition to 100", Listed(kAddKind, {50, 50, 0}), 1, CardAnswer::Number(100)},
      {"subtraction 13-5", Listed(kSubKind, {13, 5, 0}), 1, CardAnswer::Number(8)},
      {"subtraction to 0", Listed(kSubKind, {7, 7, 0}), 1, CardAnswer::Number(0)},
      {"three numbers 5+1+3", Listed(kThreeKind, {5, 1, 3}, 0), 1, CardAnswer::Number(9)},
      {"three numbers 18-8-6", Listed(kThreeKind, {18, 8, 6}, 5), 1, CardAnswer::Number(4)},
      {"three numbers 9-5+6", Listed(kThreeKind, {9, 5, 6}, 7), 1, CardAnswer::Number(10)},
      {"three numbers 16+3-9", Listed(kThreeKind, {16, 3, 9}, 10), 1, CardAnswer::Number(10)},
      {"clock 7:45: hour and minute", Listed(kClockKind, {7, 45, 0}), 1, CardAnswer::Time(7, 45)},
      {"clock 3:00: the minute is 0", Listed(kClockKind, {3, 0, 0}), 1, CardAnswer::Time(3, 0)},
      {"clock 12:30", Listed(kClockKind, {12, 30, 0}), 1, CardAnswer::Time(12, 30)},
      {"九九 7×8", Times(7, false), 8, CardAnswer::Number(56)},
      {"九九 0×0", Times(0, true), 1, CardAnswer::Number(0)},
      {"わり算九九 56÷7", Divide(7), 8, CardAnswer::Number(8)},
      {"わり算九九 10÷10", Divide(10), 1, CardAnswer::Number(1)},
      {"before the deck", Listed(kAddKind, {8, 5, 0}), 0, std::nullopt},
      {"past the deck", Listed(kAddKind, {8, 5, 0}), 2, std::nullopt},
      {"no drill", Listed(kNoDrill, {8, 5, 0}), 1, std::nullopt},
  };
  // Optionals are compared, so a missing answer and an answer of 0 stay apart: 7-7 must give
  // Number(0), position 0 must give nothing.
  for (const ExpectedRow& row : rows) EXPECT_EQ(ExpectedAnswer(row.deck, row.index), row.answer) << row.name;
}

// The runs of digits in a text: "7じ45ふん" holds 7 and 45, "  13  " 13.
std::vector<std::int32_t> NumbersIn(const std::string& text) {
  std::vector<std::int32_t> numbers;
  std::string digits;
  // The blank added at the end closes the last run of digits. Without it "13" would be collected
  // but never pushed, as a number is stored only when a character other than a digit follows.
  for (const char c : text + " ") {
    if (c >= '0' && c <= '9') {
      digits += c;
    } else if (!digits.empty()) {
      // The digits are known not to be empty here, so stoi has something to read; clearing them
      // afterwards keeps 7 and 45 from joining into 745.
      numbers.push_back(std::stoi(digits));
      digits.clear();
    }
  }
  return numbers;
}

// Every card of decks of every drill and pattern: the expected numbers are those its answer face
// writes (a whole hour writes no minute).
TEST(ExpectedAnswer, AgreesWithTheAnswerTextOfEveryDealtCard) {
  ScriptedRandom rnd(7);
  for (const DrillRow& drill : Drills()) {
    // patternCaptions is a function that may be unset. A drill without one still gets a single
    // pass, with pattern 0.
    const int patterns = drill.patternCaptions ? static_cast<int>(drill.patternCaptions().size()) : 1;
    for (int pattern = 0; pattern < patterns; ++pattern) {
      DialogChoices choices;
      choices.count = "40";
      choices.pattern = pattern;
      // All rows are ticked, with 0 and 10 added, so that the drills dealt from rows have cards to
      // check, the zeros and tens among them.
      choices.rows.fill(true);
      choices.with0 = choices.with10 = true;
      DrillState s;
      // A deck that was refused would leave the loop below nothing reliable to compare, so the
      // test stops here instead of going on.
      ASSERT_FALSE(DialogOk(s, rnd, drill.kind, choices).error);
      for (std::int32_t i = 1; i <= s.QuestNum; ++i) {
        // value() throws when there is no answer, so a dealt card that the run could not ask fails
        // the test too.
        const CardAnswer answer = ExpectedAnswer(s, i).value();
        std::vector<std::int32_t> expected{answer.parts[0]};
        // Only a second part of 0 is left out: 3:00 expects {3} and 7:45 expects {7, 45}. A 0 in
        // the first part stays, since 0×0 does write its 0.
        if (answer.count == 2 && answer.parts[1] != 0) expected.push_back(answer.parts[1]);
        EXPECT_EQ(NumbersIn(drill.texts(s, i)->answer), expected) << drill.title << " pattern " << pattern << " card " << i;
      }
    }
  }
}

// One string in typed for each field on the screen, in the order of the answer's parts: the hour,
// then the minute.
struct TypedRow {
  const char* name;
  CardAnswer expected;
  std::vector<std::string> typed;
  Verdict verdict;
};

TEST(CheckTyped, DigitsAsAChildTypesThem) {
  // Parts are compared by value and by place, so "0013" is 13, but 45 and 7 are wrong for 7:45.
  // NotAnAnswer is kept for input that is incomplete or not made of digits; the hour alone gets it
  // even at 3:00, because a missing minute is not read as 0.
  const TypedRow rows[] = {
      {"the number", CardAnswer::Number(7), {"7"}, Verdict::Right},
      {"a leading zero", CardAnswer::Number(7), {"07"}, Verdict::Right},
      {"two leading zeros", CardAnswer::Number(13), {"0013"}, Verdict::Right},
      {"zero as 0", CardAnswer::Number(0), {"0"}, Verdict::Right},
      {"zero as 00", CardAnswer::Number(0), {"00"}, Verdict::Right},
      {"another number", CardAnswer::Number(7), {"8"}, Verdict::Wrong},
      {"a zero after", CardAnswer::Number(7), {"70"}, Verdict::Wrong},
      {"a digit short", CardAnswer::Number(13), {"1"}, Verdict::Wrong},
      {"0 for 10", CardAnswer::Number(10), {"0"}, Verdict::Wrong},
      {"empty", CardAnswer::Number(7), {""}, Verdict::NotAnAnswer},
      {"no part at all", CardAnswer::Number(7), {}, Verdict::NotAnAnswer},
      {"not a digit", CardAnswer::Number(7), {"7a"}, Verdict::NotAnAnswer},
      {"a minus sign", CardAnswer::Number(7), {"-7"}, Verdict::NotAnAnswer},
      {"clock: hour and minute", CardAnswer::Time(7, 45), {"7", "45"}, Verdict::Right},
      {"clock: 07 and 05", CardAnswer::Time(7, 5), {"07", "05"}, Verdict::Right},
      {"clock: a whole hour's minute 0", CardAnswer::Time(3, 0), {"3", "0"}, Verdict::Right},
      {"clock: a whole hour's minute 00", CardAnswer::Time(3, 0), {"3", "00"}, Verdict::Right},
      {"clock: the hour wrong", CardAnswer::Time(7, 45), {"8", "45"}, Verdict::Wrong},
      {"clock: the minute wrong", CardAnswer::Time(7, 45), {"7", "40"}, Verdict::Wrong},
      {"clock: hour and minute swapped", CardAnswer::Time(7, 45), {"45", "7"}, Verdict::Wrong},
      {"clock: the minute empty", CardAnswer::Time(7, 45), {"7", ""}, Verdict::NotAnAnswer},
      {"clock: the hour empty", CardAnswer::Time(3, 0), {"", "0"}, Verdict::NotAnAnswer},
      {"clock: the hour alone", CardAnswer::Time(3, 0), {"3"}, Verdict::NotAnAnswer},
  };
  for (const TypedRow& row : rows) EXPECT_EQ(CheckTyped(row.expected, row.typed), row.verdict) << row.name;
}

// lengths gives the most digits each field takes, one entry a field. fields, active and refused
// are the state after the last key, with active counted from 0.
struct EntryRow {
  const char* name;
  std::vector<int> lengths;
  // Each character a key: a digit, '<' けす, '=' こたえる (Complete), '1'..'9' after '@' taps a field.
  std::string keys;
  std::vector<std::string> fields;
  int active;
  int refused;  // keys Type refused
};

TEST(AnswerEntry, TypingErasingAndMovingBetweenTheHourAndTheMinute) {
  // Two rows traced. In "12=<" the hour gets 12, = moves to the minute, and < on the empty minute
  // both goes back and takes the 2, leaving "1". In "@230=" the tap picks the minute, 30 is typed
  // there, and = moves to the hour because that is the field still empty.
  const EntryRow rows[] = {
      {"digits up to the length", {2}, "07", {"07"}, 0, 0},
      {"too long is refused", {2}, "123", {"12"}, 0, 1},
      {"a one-digit field takes one digit", {1}, "45", {"4"}, 0, 1},
      {"not a digit", {3}, "1x2", {"12"}, 0, 1},
      {"けす takes the last digit", {3}, "12<3", {"13"}, 0, 0},
      {"けす on nothing", {2}, "<<5", {"5"}, 0, 0},
      {"こたえる after the hour moves to the minute", {2, 2}, "7=45", {"7", "45"}, 1, 0},
      {"こたえる with nothing stays on the hour", {2, 2}, "=", {"", ""}, 0, 0},
      {"the minute too long", {2, 2}, "7=123", {"7", "12"}, 1, 1},
      {"けす from an empty minute goes back to the hour", {2, 2}, "12=<", {"1", ""}, 0, 0},
      {"a tap on the minute, then こたえる goes to the empty hour", {2, 2}, "@230=", {"", "30"}, 0, 0},
      {"a tap on a field that is not there", {2}, "@25", {"5"}, 0, 0},
  };
  for (const EntryRow& row : rows) {
    AnswerEntry entry(row.lengths);
    int refused = 0;
    // Counted by index because '@' also uses up the key after it. A row therefore has to put a
    // digit behind each '@'.
    for (std::size_t k = 0; k < row.keys.size(); ++k) {
      const char key = row.keys[k];
      if (key == '<') {
        entry.Erase();
      } else if (key == '=') {
        entry.Complete();
      } else if (key == '@') {
        // Keys count fields from 1, Select from 0. With one field "@2" asks for index 1, which is
        // not there, and the active field has to stay as it was.
        entry.Select(row.keys[++k] - '1');
      } else if (!entry.Type(key)) {
        // A refused key changes no field: "123" into a field of two leaves "12" and counts one.
        // Erasing an empty field is not counted, as only Type reports a refusal.
        ++refused;
      }
    }
    EXPECT_EQ(entry.Fields(), row.fields) << row.name;
    EXPECT_EQ(entry.Active(), row.active) << row.name;
    EXPECT_EQ(refused, row.refused) << row.name;
  }
}

TEST(FieldLengths, TheWidestAnswerOfTheRunInEachPart) {
  DrillState clock;
  clock.CardKind = kClockKind;
  clock.QuestNum = 3;
  clock.QuestList[1] = {3, 0, 0};
  clock.QuestList[2] = {12, 5, 0};
  clock.QuestList[3] = {9, 30, 0};
  const std::vector<std::int32_t> whole = {1, 2, 3};
  const std::vector<std::int32_t> shortOnes = {1};
  // Each part is measured on its own over the cards listed. The hours 3, 12 and 9 need two digits
  // because of 12, the minutes 0, 5 and 30 because of 30.
  EXPECT_EQ(FieldLengths(clock, whole), (std::vector<int>{2, 2})) << "hours to 12, minutes to 30";
  // Only the listed cards count, not the whole deck: 3:00 by itself needs one digit for the hour
  // and still one for the minute, since the 0 has to be typed.
  EXPECT_EQ(FieldLengths(clock, shortOnes), (std::vector<int>{1, 1})) << "3:00 alone";
  const std::vector<std::int32_t> ten = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  // The list of ten positions is longer than a deck of 1..5; positions without a card must add no
  // width.
  EXPECT_EQ(FieldLengths(Numbers(0), ten), (std::vector<int>{1})) << "1..5";
  EXPECT_EQ(FieldLengths(Numbers(2), ten), (std::vector<int>{2})) << "1..10";
  const std::vector<std::int32_t> all = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  // With the ×0 card first, 10×10 lands on position 11, so the list needs eleven entries to reach
  // the answer 100 and its three digits.
  DrillState tens = Times(10, true, true);
  EXPECT_EQ(FieldLengths(tens, all), (std::vector<int>{3})) << "10×10";
}

// A deck of n additions whose card i is i+0, so that card i expects i.
DrillState Additions(int n) {
  DrillState s;
  s.CardKind = kAddKind;
  s.QuestNum = n;
  for (int i = 1; i <= n; ++i) s.QuestList[static_cast<std::size_t>(i)] = {i, 0, 0};
  return s;
}

// Wrong answers as (deck position, try): (3, 1) is card 3's first try, (3, 2) its second.
using Misses = std::set<std::pair<std::int32_t, int>>;

// Answers every card shown, wrong at the tries listed, one second a card; gives the deck positions
// in the order shown.
std::vector<std::int32_t> RunThrough(SoloRun& run, const Misses& wrong, AnswerMode mode) {
  std::vector<std::int32_t> shown;
  // A card not met before starts at 0 in the map, so the increment below makes its first showing
  // try 1, as Misses counts them.
  std::map<std::int32_t, int> tries;
  std::int64_t now = 0;
  // The bound of 100 steps ends the loop for a run that would go on for ever; the shown order then
  // fails the comparison instead of hanging the test.
  for (int step = 0; run.Phase() != SoloPhase::Ended && step < 100; ++step) {
    const std::int32_t card = run.Card();
    shown.push_back(card);
    now += 1000;
    const bool right = !wrong.contains({card, ++tries[card]});
    if (mode == AnswerMode::Typed) {
      // Card i expects i, so the position itself is the right answer and i+1 is a wrong one.
      // Should a one-digit field refuse the 0 of card 9's wrong 10, the 1 that remains is wrong as
      // well.
      for (char c : std::to_string(right ? card : card + 1)) run.Entry().Type(c);
      EXPECT_EQ(run.Submit(now), right ? Verdict::Right : Verdict::Wrong) << "step " << step;
    } else {
      // The answer has to be shown first, because Mark is refused while the card is still being
      // asked.
      run.ShowAnswer(now);
      EXPECT_EQ(run.Mark(right, now), right ? Verdict::Right : Verdict::Wrong) << "step " << step;
    }
    // Until Next is called the run stays on the answered card, and Phase turns to Ended only from
    // here when no limit is set.
    run.Next(now);
  }
  return shown;
}

// wrong and draws belong together: one draw for each miss, in the order the misses happen.
struct ReturnRow {
  const char* name;
  int deckSize;
  Misses wrong;
  std::initializer_list<std::int32_t> draws;  // Random(3) for each miss: 0 is 3 cards later, 2 is 5
  std::vector<std::int32_t> shown;
};

TEST(SoloRun, AMissedCardComesAgainThreeToFiveCardsLaterUntilRight) {
  // Counting steps from 0, a miss at step s with draw d is due at step s+3+d. Card 1 missed at
  // step 0 with draw 2 is due at 5; card 3 missed at step 2 with draw 0 is due at 5 too and moves
  // on to 6, giving 1 2 3 4 5 1 3. When the new cards run out first, the missed card closes the
  // gap: card 9 with draw 2 comes right after card 10.
  const ReturnRow rows[] = {
      {"the first card, 3 later", 10, {{1, 1}}, {0}, {1, 2, 3, 1, 4, 5, 6, 7, 8, 9, 10}},
      {"the first card, 5 later", 10, {{1, 1}}, {2}, {1, 2, 3, 4, 5, 1, 6, 7, 8, 9, 10}},
      {"the middle, 4 later", 10, {{5, 1}}, {1}, {1, 2, 3, 4, 5, 6, 7, 8, 5, 9, 10}},
      {"the middle, 3 later", 10, {{7, 1}}, {0}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 7, 10}},
      {"3 later with two left: the end", 10, {{8, 1}}, {0}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 8}},
      {"5 later with one left: the end", 10, {{9, 1}}, {2}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9}},
      {"the last card comes at once", 10, {{10, 1}}, {2}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10}},
      {"wrong again: again 3 later", 10, {{1, 1}, {1, 2}}, {0, 0}, {1, 2, 3, 1, 4, 5, 1, 6, 7, 8, 9, 10}},
      {"two missed in turn", 6, {{1, 1}, {2, 1}}, {0, 0}, {1, 2, 3, 1, 2, 4, 5, 6}},
      {"two due at one step: the later miss a card on", 10, {{1, 1}, {3, 1}}, {2, 0},
       {1, 2, 3, 4, 5, 1, 3, 6, 7, 8, 9, 10}},
      {"two steps taken: 5 cards later", 10, {{1, 1}, {2, 1}, {3, 1}}, {2, 2, 0},
       {1, 2, 3, 4, 5, 1, 2, 3, 6, 7, 8, 9, 10}},
      {"a deck of one, missed twice", 1, {{1, 1}, {1, 2}}, {1, 2}, {1, 1, 1}},
  };
  // The order must not depend on how answers are given, so both modes have to produce the same
  // rows.
  for (const AnswerMode mode : {AnswerMode::Typed, AnswerMode::SelfMarked}) {
    for (const ReturnRow& row : rows) {
      ScriptedRandom rnd(row.draws);
      SoloRun run(Additions(row.deckSize), {}, {mode, 0}, rnd, 0);
      EXPECT_EQ(RunThrough(run, row.wrong, mode), row.shown) << row.name;
      // calls holds the argument of each Random call. It must be one 3 for each miss, even for a
      // miss of the last card, where the draw makes no difference; an extra draw would shift the
      // distances of later misses.
      EXPECT_EQ(rnd.calls, std::vector<std::int32_t>(row.draws.size(), 3)) << row.name << ": one draw a miss";
    }
  }
}

// Seeded runs with many misses: every missed card comes again 3 to 5 cards later, or sooner only
// when nothing but missed cards is left.
TEST(SoloRun, NoMissedCardComesBackLate) {
  for (unsigned seed = 1; seed <= 200; ++seed) {
    ScriptedRandom rnd(seed);
    // The child's answers come from a source of their own, so they use up none of the draws that
    // place the missed cards.
    ScriptedRandom child(seed + 1000);
    SoloRun run(Additions(12), {}, {AnswerMode::SelfMarked, 0}, rnd, 0);
    std::map<std::int32_t, int> missedAt;  // card -> the step it was last missed
    std::set<std::int32_t> seen;
    for (int step = 0; run.Phase() != SoloPhase::Ended; ++step) {
      // Stops a run that never ends. It has to be an ASSERT, as an EXPECT would report and keep
      // looping.
      ASSERT_LT(step, 1000) << "seed " << seed;
      const std::int32_t card = run.Card();
      if (const auto miss = missedAt.find(card); miss != missedAt.end()) {
        const int later = step - miss->second;
        // Holds even when the step drawn is taken and the card has to move on: the distance stays
        // within five.
        EXPECT_LE(later, 5) << "seed " << seed << " card " << card;
        if (later < 3) {
          // Fewer than three cards later is allowed only once all 12 cards have been shown,
          // because then there are no new cards to put in between.
          EXPECT_EQ(seen.size(), 12u) << "seed " << seed << ": early while new cards are left";
        }
        // The miss is settled by this showing. If the answer is wrong again, the card is entered
        // anew below with the present step, so each distance is measured from the latest miss.
        missedAt.erase(miss);
      }
      seen.insert(card);
      run.ShowAnswer(step);
      const bool right = child.Random(2) == 0;
      run.Mark(right, step);
      if (!right) missedAt[card] = step;
      run.Next(step);
    }
    // A card still listed here would mean the run ended on a wrong answer to it.
    EXPECT_TRUE(missedAt.empty()) << "seed " << seed << ": every missed card answered right at last";
  }
}

// right and missed look at first tries only, and missed is in deck order whatever the order of the
// misses.
struct ScoreRow {
  const char* name;
  std::vector<std::int32_t> cards;  // the run's cards of a deck of 10; empty for all
  Misses wrong;
  int right;
  std::vector<std::int32_t> missed;
  const char* text;
};

TEST(SoloRun, TheFirstTryIsWhatCounts) {
  // A card missed twice costs one point, the same as a card missed once. For the chosen cards {9,
  // 4, 6} with 9 and 4 missed, one of three is right and the missed ones read {4, 9}; of {0, 3,
  // 11} only 3 is in the deck, so the score is out of one.
  const ScoreRow rows[] = {
      {"all right", {}, {}, 10, {}, "10もん中 10もん できた"},
      {"one wrong, right the second time", {}, {{3, 1}}, 9, {3}, "10もん中 9もん できた"},
      {"one wrong twice, then right", {}, {{1, 1}, {1, 2}}, 9, {1}, "10もん中 9もん できた"},
      {"two wrong, in deck order", {}, {{7, 1}, {2, 1}}, 8, {2, 7}, "10もん中 8もん できた"},
      {"all wrong once",
       {},
       {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}},
       0,
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
       "10もん中 0もん できた"},
      {"chosen cards: positions of the deck, in its order", {9, 4, 6}, {{9, 1}, {4, 1}}, 1, {4, 9}, "3もん中 1もん できた"},
      {"chosen cards outside the deck are left out", {0, 3, 11}, {}, 1, {}, "1もん中 1もん できた"},
  };
  for (const AnswerMode mode : {AnswerMode::Typed, AnswerMode::SelfMarked}) {
    for (const ScoreRow& row : rows) {
      // Any draws will do here, since the score does not depend on where a missed card comes back.
      ScriptedRandom rnd(1u);
      SoloRun run(Additions(10), row.cards, {mode, 0}, rnd, 0);
      // The run goes to its end, repeats included, so a right answer on a later try gets the
      // chance to spoil the score and must not.
      RunThrough(run, row.wrong, mode);
      EXPECT_EQ(run.FirstTryRight(), row.right) << row.name;
      EXPECT_EQ(run.Missed(), row.missed) << row.name;
      EXPECT_EQ(ScoreText(run.FirstTryRight(), run.Asked()), row.text) << row.name;
    }
  }
}

TEST(SoloRun, EachModeTakesOnlyItsOwnAnswers) {
  ScriptedRandom rnd;
  // One source serves both runs without a scripted draw, because no answer in this test is
  // accepted as wrong.
  SoloRun typed(Additions(3), {}, {AnswerMode::Typed, 0}, rnd, 0);
  typed.ShowAnswer(1);
  EXPECT_EQ(typed.Phase(), SoloPhase::Asking) << "こたえ is the self-marked mode's";
  EXPECT_EQ(typed.Mark(true, 2), Verdict::NotAnAnswer);
  EXPECT_EQ(typed.Submit(3), Verdict::NotAnAnswer) << "nothing typed";
  // Next without an accepted answer must do nothing; otherwise a card could be skipped and never
  // scored.
  typed.Next(4);
  EXPECT_EQ(typed.Card(), 1) << "Next before an answer";

  SoloRun self(Additions(3), {}, {AnswerMode::SelfMarked, 0}, rnd, 0);
  // A digit is typed first, so that the refusal below is down to the mode and not to an empty
  // field.
  self.Entry().Type('1');
  EXPECT_EQ(self.Submit(1), Verdict::NotAnAnswer) << "こたえる is the typed mode's";
  EXPECT_EQ(self.Mark(true, 2), Verdict::NotAnAnswer) << "○ before the answer is shown";
  self.ShowAnswer(3);
  EXPECT_EQ(self.Phase(), SoloPhase::AnswerShown);
  EXPECT_EQ(self.Mark(true, 4), Verdict::Right);
  // The second mark comes after a right one and is refused, so the score checked at the end is
  // still 1.
  EXPECT_EQ(self.Mark(false, 5), Verdict::NotAnAnswer) << "marked once";
  self.Next(6);
  EXPECT_EQ(self.Card(), 2);
  EXPECT_EQ(self.FirstTryRight(), 1);
}

TEST(SoloRun, TheClockAsksTheHourThenTheMinute) {
  DrillState s;
  s.CardKind = kClockKind;
  s.QuestNum = 2;
  s.QuestList[1] = {7, 45, 0};
  s.QuestList[2] = {12, 5, 0};
  // One draw is scripted, for the single miss at the end of this test.
  ScriptedRandom rnd{0};
  // The default options take typed answers, as the accepted Submit below shows.
  SoloRun run(s, {}, {}, rnd, 0);
  EXPECT_EQ(run.Entry().Lengths(), (std::vector<int>{2, 2}));
  run.Entry().Type('7');
  // An incomplete answer is no miss: Submit gives no verdict on it and moves to the empty minute,
  // just as こたえる does in AnswerEntry.
  EXPECT_EQ(run.Submit(1), Verdict::NotAnAnswer) << "the hour alone";
  EXPECT_EQ(run.Entry().Active(), 1) << "on to the minute";
  run.Entry().Type('4');
  run.Entry().Type('5');
  EXPECT_EQ(run.Submit(2), Verdict::Right);
  run.Next(3);
  // Next has to clear both fields and go back to the hour, or the digits of 7:45 would run into
  // the next card.
  EXPECT_EQ(run.Entry().Fields(), (std::vector<std::string>{"", ""})) << "empty again";
  EXPECT_EQ(run.Entry().Active(), 0);
  for (char c : std::string("12")) run.Entry().Type(c);
  run.Entry().Select(1);
  for (char c : std::string("50")) run.Entry().Type(c);
  // 50 for 12:05 has the right digits in the wrong order, and is wrong because the minute is
  // compared by value.
  EXPECT_EQ(run.Submit(4), Verdict::Wrong);
  // The card is listed as missed straight after the wrong answer, before it has come again.
  EXPECT_EQ(run.Missed(), (std::vector<std::int32_t>{2}));
}

// The clock handed in, step by step.
struct LimitStep {
  // Milliseconds on the same clock as the run's start, which is 0 in these rows.
  std::int64_t at;
  enum { Tick, Right, Wrong, Next } what;
};

// elapsedAt200s is read long after the last step, which shows whether the time has stopped and at
// what value.
struct LimitRow {
  const char* name;
  int limit;  // as typed
  std::vector<LimitStep> steps;
  bool ended;
  bool timedOut;
  std::int64_t elapsedAt200s;  // ElapsedMs(200000)
  int right;
};

TEST(SoloRun, TheLimitEndsTheRunWithWhatWasDone) {
  using S = LimitStep;
  // A run that reaches its limit reports the limit, not the later call that noticed it: Next at
  // 40000 still gives 30000. Even a run not yet ended reads no more than its limit. The limit is
  // checked before an answer counts, so the one at 31000 leaves the score at 1. When the last card
  // is answered right at 5000, the time stops there, and ticks past 60000 no longer time the run
  // out.
  const LimitRow rows[] = {
      {"a tick just before the limit", 30, {{1000, S::Right}, {2000, S::Next}, {29999, S::Tick}}, false, false,
       30000, 1},
      {"a tick at the limit", 30, {{1000, S::Right}, {2000, S::Next}, {30000, S::Tick}}, true, true, 30000, 1},
      {"an answer after the limit does not count", 30, {{1000, S::Right}, {2000, S::Next}, {31000, S::Right}}, true,
       true, 30000, 1},
      {"the limit while the × shows", 30, {{1000, S::Wrong}, {40000, S::Next}}, true, true, 30000, 0},
      {"a limit below 30 is 30", 5, {{6000, S::Tick}}, false, false, 30000, 0},
      {"a limit above 600 is 600", 900, {{599999, S::Tick}, {600000, S::Tick}}, true, true, 600000, 0},
      {"no limit", 0, {{1000, S::Right}, {150000, S::Tick}}, false, false, 200000, 1},
      {"done before the limit: the time of the last answer", 60,
       {{1000, S::Right}, {2000, S::Next}, {3000, S::Right}, {4000, S::Next}, {5000, S::Right}, {59000, S::Tick},
        {61000, S::Tick}, {62000, S::Next}},
       true, false, 5000, 3},
  };
  for (const LimitRow& row : rows) {
    ScriptedRandom rnd{0};
    SoloRun run(Additions(3), {}, {AnswerMode::SelfMarked, row.limit}, rnd, 0);
    for (const LimitStep& step : row.steps) {
      if (step.what == S::Tick) {
        run.Tick(step.at);
      } else if (step.what == S::Next) {
        run.Next(step.at);
      } else {
        // A Right or Wrong step stands for showing the answer and marking it at the same moment.
        run.ShowAnswer(step.at);
        run.Mark(step.what == S::Right, step.at);
      }
    }
    EXPECT_EQ(run.Phase() == SoloPhase::Ended, row.ended) << row.name;
    EXPECT_EQ(run.TimedOut(), row.timedOut) << row.name;
    EXPECT_EQ(run.ElapsedMs(200000), row.elapsedAt200s) << row.name;
    EXPECT_EQ(run.FirstTryRight(), row.right) << row.name;
  }
}

TEST(SoloRun, TheTimeRunsFromTheClockHandedIn) {
  ScriptedRandom rnd{0};
  SoloRun run(Additions(2), {}, {AnswerMode::SelfMarked, 0}, rnd, 5000);
  EXPECT_EQ(run.ElapsedMs(5000), 0);
  // The time never goes negative: 4000 against a start of 5000 reads 0, not -1000.
  EXPECT_EQ(run.ElapsedMs(4000), 0) << "a clock read before the start";
  EXPECT_EQ(run.ElapsedMs(77000), 72000);
  EXPECT_EQ(ElapsedText(run.ElapsedMs(77000)), "1ぷん12びょう");
}

TEST(LimitSeconds, OffOrThirtyToSixHundred) {
  // Zero and below switch the limit off; other values are brought into 30 to 600, so 1 becomes 30
  // and 601 becomes 600.
  const std::pair<int, int> rows[] = {{0, 0}, {-5, 0}, {1, 30}, {29, 30}, {30, 30}, {100, 100}, {600, 600}, {601, 600}};
  for (const auto& [typed, limit] : rows) EXPECT_EQ(LimitSeconds(typed), limit) << typed;
}

TEST(ElapsedText, WholeSecondsCutDownWithTheMinutesAsTheClockReadsThem) {
  // Milliseconds are cut, not rounded: 99999 is 99 whole seconds, so 1 minute 39. Seconds of 0 are
  // left out after a minute but written when they stand alone. The last digit of the minutes picks
  // the reading, ふん for 2, 4, 5, 7 and 9, otherwise ぷん. Minutes do not carry into hours: 3661
  // seconds are 61 minutes and 1.
  const std::pair<std::int64_t, const char*> rows[] = {
      {0, "0びょう"},           {999, "0びょう"},         {-1500, "0びょう"},     {12000, "12びょう"},
      {59999, "59びょう"},      {60000, "1ぷん"},         {72000, "1ぷん12びょう"}, {99999, "1ぷん39びょう"},
      {121000, "2ふん1びょう"}, {180000, "3ぷん"},        {240000, "4ふん"},      {300000, "5ふん"},
      {360000, "6ぷん"},        {420000, "7ふん"},        {480000, "8ぷん"},      {540000, "9ふん"},
      {600000, "10ぷん"},       {660000, "11ぷん"},       {1200000, "20ぷん"},    {3661000, "61ぷん1びょう"},
  };
  for (const auto& [ms, text] : rows) EXPECT_EQ(ElapsedText(ms), text) << ms;
}

}  // namespace
}  // namespace numbario
