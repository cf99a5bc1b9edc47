// The lesson: its steps by round way and order, stepping forward and back, the pace on a scripted clock,
// the round times, the black-out and the clicker's keys.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "drills/drill_state.h"
#include "drills/lesson.h"

namespace numbario {
namespace {

using Way = RoundWay;
// A card takes two steps under kQA and one under kWith or kQ. kSkip drops a later round, but in
// the first slot it falls back to question then answer, so a lesson is not left without cards.
constexpr Way kQA = Way::QuestionThenAnswer;
constexpr Way kWith = Way::QuestionWithAnswer;
constexpr Way kQ = Way::QuestionOnly;
constexpr Way kSkip = Way::Skip;

// Pace, timing and clicker stay at their defaults, so a lesson built from this alone moves only by
// explicit steps.
LessonSettings Rounds(Way r1, Way r2, Way r3, LaterOrder order = LaterOrder::Same) {
  LessonSettings s;
  s.rounds = {r1, r2, r3};
  s.order = order;
  return s;
}

// Q3 the question of card 3, A3 its answer, C3 both on one card, R2 the card opening round 2, E the end.
std::string Token(const LessonFace& f) {
  // The round is left out of a card's token, so a card with the wrong round would still read the
  // same here; the forty-card test checks that field.
  switch (f.kind) {
    case LessonFaceKind::Question:
      return "Q" + std::to_string(f.card);
    case LessonFaceKind::Answer:
      return "A" + std::to_string(f.card);
    case LessonFaceKind::QuestionWithAnswer:
      return "C" + std::to_string(f.card);
    case LessonFaceKind::RoundCard:
      return "R" + std::to_string(f.round);
    case LessonFaceKind::End:
      return "E";
  }
  // Reached only for a value outside the enumerators, since each case above returns.
  return "?";
}

std::string Describe(const std::vector<LessonFace>& steps) {
  std::string out;
  for (const LessonFace& f : steps) out += (out.empty() ? "" : " ") + Token(f);
  return out;
}

struct StepsRow {
  const char* name;
  int n;
  LessonSettings settings;
  // Left empty for the oversized deck, whose row is checked by step count instead.
  const char* steps;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in place
// of its raw bytes.
void PrintTo(const StepsRow& row, std::ostream* os) { *os << row.name; }

// Round cards count the rounds played, not the slots: with the second slot skipped, the third
// opens with R2. Reversed affects later rounds only, so round 1 runs Q1 Q2 Q3 even when rounds 2
// and 3 run Q3 Q2 Q1.
const StepsRow kStepsTable[] = {
    {"DefaultsArePlainDeck", 2, LessonSettings{}, "Q1 A1 Q2 A2 E"},
    {"EmptyDeckIsEndCardAlone", 0, Rounds(kQA, kWith, kQ), "E"},
    {"OneCardEveryWay", 1, Rounds(kQA, kWith, kQ), "Q1 A1 R2 C1 R3 Q1 E"},
    {"QuestionOnlyStepsCardToCard", 3, Rounds(kQ, kSkip, kSkip), "Q1 Q2 Q3 E"},
    {"SameOrderRepeatsDeck", 3, Rounds(kWith, kWith, kSkip), "C1 C2 C3 R2 C1 C2 C3 E"},
    {"ReversedSecondRound", 3, Rounds(kQA, kQ, kSkip, LaterOrder::Reversed),
     "Q1 A1 Q2 A2 Q3 A3 R2 Q3 Q2 Q1 E"},
    {"ReversedEveryLaterRoundFirstStaysInOrder", 3, Rounds(kQ, kQ, kQ, LaterOrder::Reversed),
     "Q1 Q2 Q3 R2 Q3 Q2 Q1 R3 Q3 Q2 Q1 E"},
    {"SkippedSecondRoundNumbersThirdAsTwo", 2, Rounds(kQA, kSkip, kQ), "Q1 A1 Q2 A2 R2 Q1 Q2 E"},
    {"SkippedFirstRoundShowsItAsPlainDeck", 1, Rounds(kSkip, kSkip, kSkip), "Q1 A1 E"},
    {"DeckLargerThanAnyIsCut", kMaxQuests + 5, Rounds(kQ, kSkip, kSkip), ""},
};

class LessonStepsTable : public ::testing::TestWithParam<StepsRow> {};

TEST_P(LessonStepsTable, GivesTheStepsInOrder) {
  const StepsRow& row = GetParam();
  // The seed has no bearing on these rows, because none of them uses the mixed order.
  const std::vector<LessonFace> steps = LessonSteps(row.n, row.settings, 7);
  if (row.n > kMaxQuests) {
    // One question per card plus the end card. The last question sits at index kMaxQuests - 1
    // because steps count from zero and cards from one.
    ASSERT_EQ(steps.size(), static_cast<std::size_t>(kMaxQuests + 1));
    EXPECT_EQ(steps[kMaxQuests - 1], (LessonFace{LessonFaceKind::Question, kMaxQuests, 1}));
  } else {
    EXPECT_EQ(Describe(steps), row.steps);
  }
}

// The row's name becomes part of the test's name, which GoogleTest limits to letters, digits and
// underscores and requires to be unique within the table.
INSTANTIATE_TEST_SUITE_P(Table, LessonStepsTable, ::testing::ValuesIn(kStepsTable),
                         [](const auto& row) { return std::string(row.param.name); });

// Every way and order on a 40-card deck: each round shows every card once, in its order, in its way,
// and a card's face knows its round.
TEST(LessonSteps, FortyCardsEveryWayAndOrder) {
  const Way ways[] = {kQA, kWith, kQ};
  const LaterOrder orders[] = {LaterOrder::Same, LaterOrder::Reversed, LaterOrder::Mixed};
  for (Way way : ways) {
    for (LaterOrder order : orders) {
      const std::vector<LessonFace> steps = LessonSteps(40, Rounds(kQA, way, way, order), 99);
      const std::size_t perCard = way == kQA ? 2 : 1;
      // Round 1 is 40 questions and 40 answers, each later round is its round card plus its cards,
      // and the last 1 is the end card. Question only gives 80 + 2 x 41 + 1 = 163 steps, question
      // then answer 80 + 2 x 81 + 1 = 243.
      ASSERT_EQ(steps.size(), 80 + 2 * (1 + 40 * perCard) + 1);
      EXPECT_EQ(steps.back().kind, LessonFaceKind::End);
      std::vector<int> round2;
      std::vector<int> round3;
      int round = 1;
      for (const LessonFace& f : steps) {
        if (f.kind == LessonFaceKind::RoundCard) {
          // The counter advances only here, so round cards must come in the order 2, 3 and each
          // following card must carry the number just announced.
          EXPECT_EQ(f.round, ++round);
          continue;
        }
        if (f.kind == LessonFaceKind::End) break;
        EXPECT_EQ(f.round, round);
        // Answers are passed over so that a card shown as question then answer is collected once
        // per round.
        if (round == 1 || f.kind == LessonFaceKind::Answer) continue;
        EXPECT_EQ(f.kind, way == kWith ? LessonFaceKind::QuestionWithAnswer : LessonFaceKind::Question);
        (round == 2 ? round2 : round3).push_back(f.card);
      }
      std::vector<int> inOrder(40);
      for (int i = 0; i < 40; ++i) inOrder[i] = i + 1;
      const std::vector<int> reversed(inOrder.rbegin(), inOrder.rend());
      for (const std::vector<int>* later : {&round2, &round3}) {
        // A set drops repeats, so a size of 40 means forty different cards were shown in the
        // round.
        EXPECT_EQ(std::set<int>(later->begin(), later->end()).size(), 40u);
        const std::vector<int>* expected = order == LaterOrder::Reversed ? &reversed : &inOrder;
        // Two truth values are compared: the round must match its expected order for Same and
        // Reversed, and must differ from the plain order for Mixed. The fixed seed of 99 keeps the
        // mixed outcome the same from run to run.
        EXPECT_EQ(*later == *expected, order != LaterOrder::Mixed) << "order " << static_cast<int>(order);
      }
      EXPECT_EQ(round2 == round3, order != LaterOrder::Mixed) << "each round is mixed anew";
    }
  }
}

std::vector<int> LaterRounds(std::uint32_t seed, const LessonSettings& settings) {
  std::vector<int> cards;
  for (const LessonFace& f : LessonSteps(40, settings, seed)) {
    // The card test drops the round cards, which belong to a later round but carry no card to
    // compare.
    if (f.round > 1 && f.card > 0) cards.push_back(f.card);
  }
  return cards;
}

TEST(LessonSteps, MixingFollowsTheDeckSeed) {
  // Both later rounds use one-step ways, so the list compared holds 80 numbers, 40 for each round.
  LessonSettings mixed = Rounds(kQA, kQ, kWith, LaterOrder::Mixed);
  const std::vector<int> first = LaterRounds(20240601u, mixed);
  EXPECT_EQ(LaterRounds(20240601u, mixed), first) << "a replay mixes the same";
  // How the lesson is paced, timed or clicked changes nothing of its order.
  mixed.autoAdvance = true;
  mixed.paceTenths = 3;
  mixed.timing = true;
  mixed.clicker = true;
  EXPECT_EQ(LaterRounds(20240601u, mixed), first);
  std::set<std::vector<int>> seen{first};
  // The seeds include both ends of the 32-bit range and the direct neighbour of the first one.
  // With the first list already in the set, five entries mean no two seeds gave the same mix.
  for (std::uint32_t seed : {0u, 1u, 20240602u, 0xFFFFFFFFu}) seen.insert(LaterRounds(seed, mixed));
  EXPECT_EQ(seen.size(), 5u) << "another seed, another mix";
}

// A plain deck's face as DrillState holds it: (QuestIndex, AnswerShown).
std::pair<int, int> AsPlainDeck(const Lesson& lesson, int n) {
  const LessonFace f = lesson.Face();
  // A plain deck has no separate end face: it stands one past the last card and keeps the phase in
  // AnswerShown. With two cards the end reads as (3, 0) and, flipped, (3, 1).
  if (f.kind == LessonFaceKind::End) return {n + 1, lesson.EndPhase()};
  return {f.card, f.kind == LessonFaceKind::Answer ? 1 : 0};
}

// A key's name and the key StepCard sees for it with the clicker off and on ('B' stands for any
// key StepCard does not know).
struct SideBySideKey {
  std::string_view name;
  int plain;
  int clicker;
};

// Enter is listed twice so that the random walk leans forward and keeps reaching the end card.
// Without the clicker, forward has two entries against one for back; with it, five against three.
const SideBySideKey kSideBySideKeys[] = {
    {"Enter", kKeyEnter, kKeyEnter}, {"Escape", kKeyEscape, kKeyEscape}, {"Enter", kKeyEnter, kKeyEnter},
    {"PageDown", 'B', kKeyEnter},    {" ", 'B', kKeyEnter},              {"ArrowRight", 'B', kKeyEnter},
    {"PageUp", 'B', kKeyEscape},     {"Backspace", 'B', kKeyEscape},     {"a", 'B', 'B'},
};

// With the default rounds a lesson is StepCard and the end card's settling, key for key, E0 and E1
// included; with the clicker its keys are Enter's and Esc's.
TEST(LessonStepping, DefaultsStepAsStepCardOverRandomKeys) {
  // The standard fixes this generator's output for a given seed, so a failing key number can be
  // reproduced. It runs on across the combinations, giving each one different keys.
  std::mt19937 gen(4040);
  for (bool clicker : {false, true}) {
    for (int n : {0, 1, 2, 3, 40}) {
      DrillState s;
      s.QuestNum = n;
      StartRun(s, kAddKind);
      // The plain deck is settled after the start and after each key, since the comparison is with
      // what would be drawn, not with the raw state StepCard leaves.
      SettleForDraw(s, 775, 484);
      LessonSettings settings;
      settings.clicker = clicker;
      Lesson lesson(n, settings, 1);
      lesson.Start(0);
      for (int i = 0; i < 20000; ++i) {
        const SideBySideKey& key = kSideBySideKeys[gen() % std::size(kSideBySideKeys)];
        // StepCard has no clicker setting, so it is handed the key that the clicker's key stands
        // for.
        StepCard(s, clicker ? key.clicker : key.plain);
        SettleForDraw(s, 775, 484);
        // Each key here asks for a redraw, even one that leaves the step where it is.
        EXPECT_TRUE(lesson.Key(LessonKeyOf(key.name, clicker), i));
        // An assertion, not an expectation: once the two sides part, each later key would fail as
        // well.
        ASSERT_EQ(AsPlainDeck(lesson, n), std::make_pair(s.QuestIndex, s.AnswerShown))
            << "clicker " << clicker << ", n " << n << ", key " << i << " '" << key.name << "'";
      }
    }
  }
}

// Keys: F forward, B back. What shows after them, E1 the end card with its phase flipped.
struct WalkRow {
  const char* name;
  int n;
  LessonSettings settings;
  const char* keys;
  const char* shows;
};

void PrintTo(const WalkRow& row, std::ostream* os) { *os << row.name; }

// Two cards under kQA then kQ run Q1 A1 Q2 A2 R2 Q1 Q2 E, so four forwards reach R2, seven reach E
// and the eighth only flips the end's phase. A back on the flipped end undoes the flip before
// another one leaves it. The empty deck begins on E, so its F flips, the first B flips back and
// the second has nowhere to go.
const WalkRow kWalkTable[] = {
    {"BackOnFirstStepStays", 2, Rounds(kQA, kQ, kSkip), "B", "Q1"},
    {"LastOfRoundOneStepsToRoundCard", 2, Rounds(kQA, kQ, kSkip), "FFFF", "R2"},
    {"RoundCardStepsToFirstCardOfRound", 2, Rounds(kQA, kQ, kSkip, LaterOrder::Reversed), "FFFFF", "Q2"},
    {"BackFromRoundTwoFirstCardShowsRoundCard", 2, Rounds(kQA, kQ, kSkip), "FFFFFB", "R2"},
    {"BackFromRoundCardShowsLastAnswer", 2, Rounds(kQA, kQ, kSkip), "FFFFFBB", "A2"},
    {"LastRoundStepsToEnd", 2, Rounds(kQA, kQ, kSkip), "FFFFFFF", "E"},
    {"BackFromEndShowsLastCardOfLastRound", 2, Rounds(kQA, kQ, kSkip, LaterOrder::Reversed), "FFFFFFFB", "Q1"},
    {"EnterOnEndFlipsItsPhase", 2, Rounds(kQA, kQ, kSkip), "FFFFFFFF", "E1"},
    {"FlippedEndTakesTwoBacksToLeave", 2, Rounds(kQA, kQ, kSkip), "FFFFFFFFB", "E"},
    {"FlippedEndSecondBackLeaves", 2, Rounds(kQA, kQ, kSkip), "FFFFFFFFBB", "Q2"},
    {"EndFlipsBackOnSecondEnter", 2, Rounds(kQA, kQ, kSkip), "FFFFFFFFF", "E"},
    {"CombinedCardIsOneStep", 2, Rounds(kWith, kQ, kSkip), "FBF", "C2"},
    {"OneCardThreeRoundsToEnd", 1, Rounds(kQA, kWith, kQ), "FFFFFF", "E"},
    {"OneCardBackFromRoundThree", 1, Rounds(kQA, kWith, kQ), "FFFFFFBBB", "C1"},
    {"EmptyDeckBackStaysOnEnd", 0, Rounds(kQA, kQ, kQ), "FBB", "E"},
};

class LessonWalk : public ::testing::TestWithParam<WalkRow> {};

TEST_P(LessonWalk, ShowsTheStepExpected) {
  const WalkRow& row = GetParam();
  Lesson lesson(row.n, row.settings, 3);
  lesson.Start(0);
  for (const char* k = row.keys; *k != '\0'; ++k) {
    if (*k == 'F') lesson.Forward(0);
    if (*k == 'B') lesson.Back();
  }
  // The phase is appended only when it is 1, so an unflipped end reads as plain E.
  const std::string shown = Token(lesson.Face()) + (lesson.EndPhase() == 1 ? "1" : "");
  EXPECT_EQ(shown, row.shows);
}

INSTANTIATE_TEST_SUITE_P(Table, LessonWalk, ::testing::ValuesIn(kWalkTable),
                         [](const auto& row) { return std::string(row.param.name); });

// Forward through every step and back through every one again, for every way and order.
TEST(LessonStepping, BackRetracesEveryStep) {
  for (int n : {1, 40}) {
    for (Way way : {kQA, kWith, kQ}) {
      for (LaterOrder order : {LaterOrder::Same, LaterOrder::Reversed, LaterOrder::Mixed}) {
        Lesson lesson(n, Rounds(way, way, kQA, order), 11);
        lesson.Start(0);
        const std::vector<LessonFace>& steps = lesson.Steps();
        for (std::size_t i = 1; i < steps.size(); ++i) {
          lesson.Forward(0);
          ASSERT_EQ(lesson.Face(), steps[i]);
        }
        // The test in the condition decrements first, so the body starts at the step before the
        // end, already on show, and finishes with index 0 without the unsigned counter wrapping
        // below zero inside it.
        for (std::size_t i = steps.size() - 1; i-- > 0;) {
          lesson.Back();
          ASSERT_EQ(lesson.Face(), steps[i]);
        }
        // One back more than there are steps: the lesson must stay on its first step.
        lesson.Back();
        EXPECT_EQ(lesson.Position(), 0);
      }
    }
  }
}

// The pace is in tenths of a second, so Paced(10) steps every 1000 ms. Without a second argument
// the deck runs through three rounds.
LessonSettings Paced(int tenths, LessonSettings s = Rounds(kQA, kQ, kWith)) {
  s.autoAdvance = true;
  s.paceTenths = tenths;
  return s;
}

TEST(LessonPaceSchedule, StepsAtTheScheduledTimes) {
  Lesson lesson(3, Paced(10), 1);
  lesson.Start(5000);
  EXPECT_EQ(lesson.DueAt(), 6000);
  struct At {
    std::int64_t ms;
    int position;
  };
  // Step k is due at 5000 + k x 1000 and is taken on that very millisecond: 5999 still shows step
  // 0 and 6000 shows step 1. At 11500 six steps are due, and the next is at 12000. The frames go
  // to one lesson in turn, so their times must rise.
  const At frames[] = {{5000, 0}, {5999, 0}, {6000, 1}, {6001, 1}, {7999, 2}, {8000, 3}, {11500, 6}};
  for (const At& f : frames) {
    lesson.Tick(f.ms);
    EXPECT_EQ(lesson.Position(), f.position) << "at " << f.ms;
  }
  EXPECT_EQ(lesson.DueAt(), 12000);
}

TEST(LessonPaceSchedule, OffWithoutAutoAdvance) {
  Lesson lesson(3, Rounds(kQA, kQ, kSkip), 1);
  lesson.Start(0);
  EXPECT_FALSE(lesson.DueAt());
  // Tick reports whether the shown step changed; with the pace off it does not, however late the
  // clock.
  EXPECT_FALSE(lesson.Tick(100000));
  EXPECT_EQ(lesson.Position(), 0);
}

TEST(LessonPaceSchedule, LateFrameTakesEveryStepDue) {
  Lesson lesson(3, Paced(5), 1);
  lesson.Start(0);
  // At 500 ms a step, 1750 ms covers three. The next one stays due at 2000, counted from the start
  // and not from the late frame.
  EXPECT_TRUE(lesson.Tick(1750));
  EXPECT_EQ(lesson.Position(), 3);
  EXPECT_EQ(lesson.DueAt(), 2000);
  EXPECT_FALSE(lesson.Tick(1999));
}

// Frames of about 60 Hz, every few a late one (up to one and a half steps), through `plays` runs of
// the lesson one after the other: at every frame the step shown is the one whose time has come,
// start + k x pace, to the last step, and the end comes on time.
void ExpectNoDrift(int n, const LessonSettings& settings, int plays) {
  Lesson lesson(n, settings, 5);
  const std::int64_t pace = PaceMs(settings);
  const int last = static_cast<int>(lesson.Steps().size()) - 1;
  std::mt19937 gen(77);
  std::int64_t t = 1'000'000;
  for (int play = 0; play < plays; ++play) {
    const std::int64_t start = t;
    // The same lesson is started again for each play, so this also checks that Start clears the
    // position and schedule the last play left.
    lesson.Start(start);
    while (!lesson.AtEnd()) {
      t += 16 + (gen() % 3 == 0 ? 1 : 0);
      // The delay is below one and a half steps. At 300 ms a step it is 0 to 449 ms, enough for a
      // single frame to pass over a whole step.
      if (gen() % 9 == 0) t += static_cast<std::int64_t>(gen() % static_cast<unsigned>(pace * 3 / 2));
      lesson.Tick(t);
      // Whole paces since the start give the step due, capped at the end card because the schedule
      // stops there.
      const auto due = static_cast<int>(std::min<std::int64_t>((t - start) / pace, last));
      ASSERT_EQ(lesson.Position(), due) << "play " << play << ", at " << t - start << " ms";
    }
    // The frame before the last came before the end was due, so the overshoot is less than one
    // frame's advance: at most 17 ms plus a delay just under one and a half steps. At 300 ms that
    // makes the bound 467 ms.
    EXPECT_LT(t - (start + last * pace), pace * 3 / 2 + 17) << "the end came late";
  }
}

TEST(LessonPaceSchedule, NoDriftOverLongLessonsWithLateFrames) {
  // 3 rounds of 121 cards, question then answer: 729 steps a play, 1,458 in all.
  const LessonSettings settings = Paced(3, Rounds(kQA, kQA, kQA, LaterOrder::Mixed));
  // Three rounds of 242 steps, two round cards and the end card make 729.
  ASSERT_EQ(LessonSteps(kMaxQuests, settings, 5).size(), 729u);
  ExpectNoDrift(kMaxQuests, settings, 2);
  // The slow end of the range: 15 steps at 9900 ms, so the end is due 138,600 ms after the start.
  ExpectNoDrift(3, Paced(99), 1);
}

TEST(LessonPaceSchedule, StepKeyStepsAtOnceAndRestartsThePace) {
  Lesson lesson(3, Paced(10), 1);
  lesson.Start(0);
  lesson.Tick(1500);
  ASSERT_EQ(lesson.Position(), 1);
  // Step 2 was due at 2000. The key takes it at 1600 and sets the next one a full pace later, so
  // the old due time must not add another step.
  lesson.Forward(1600);
  EXPECT_EQ(lesson.Position(), 2);
  EXPECT_EQ(lesson.DueAt(), 2600) << "from the key, not from the start";
  lesson.Tick(2599);
  EXPECT_EQ(lesson.Position(), 2);
  lesson.Tick(2600);
  EXPECT_EQ(lesson.Position(), 3);
}

// What pauses the pace, and a forward step resuming it from there.
struct PauseRow {
  const char* name;
  // A plain function pointer, which a lambda converts to only when it captures nothing.
  void (*pause)(Lesson&);
  int pausedAt;    // the step shown while paused
  int resumedAt;   // the step shown after the forward step that resumes
};

void PrintTo(const PauseRow& row, std::ostream* os) { *os << row.name; }

// The pause comes at step 2. Back also moves to step 1, so resuming from there lands on 2. One
// black-out uses up the forward step to bring the card back, while a second black-out has already
// done that and the forward step moves on to 3. In each case the pace stays stopped until that
// forward step.
const PauseRow kPauseTable[] = {
    {"MenuOrDialogOpening", [](Lesson& l) { l.Pause(); }, 2, 3},
    {"BackKey", [](Lesson& l) { l.Back(); }, 1, 2},
    {"BlackOut", [](Lesson& l) { l.BlackOut(); }, 2, 2},  // the forward key only brings it back
    {"BlackOutBroughtBackStillPaused", [](Lesson& l) {
       l.BlackOut();
       l.BlackOut();
     }, 2, 3},
};

class LessonPause : public ::testing::TestWithParam<PauseRow> {};

TEST_P(LessonPause, HoldsUntilAForwardStep) {
  const PauseRow& row = GetParam();
  Lesson lesson(3, Paced(10), 1);
  lesson.Start(0);
  lesson.Tick(2000);
  row.pause(lesson);
  EXPECT_FALSE(lesson.DueAt());
  // At one step a second this would run past the end of the deck if the pause did not hold.
  EXPECT_FALSE(lesson.Tick(60000));
  EXPECT_EQ(lesson.Position(), row.pausedAt);
  lesson.Forward(70000);
  EXPECT_FALSE(lesson.BlackedOut());
  EXPECT_EQ(lesson.Position(), row.resumedAt);
  // The pace starts afresh from the resuming key, so the time spent paused brings on no steps to
  // catch up.
  EXPECT_EQ(lesson.DueAt(), 71000);
  lesson.Tick(71000);
  EXPECT_EQ(lesson.Position(), row.resumedAt + 1);
}

INSTANTIATE_TEST_SUITE_P(Table, LessonPause, ::testing::ValuesIn(kPauseTable),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(LessonPaceSchedule, StopsAtTheEnd) {
  Lesson lesson(1, Paced(10), 1);  // Q1 A1 R2 Q1 R3 C1 E
  lesson.Start(0);
  // Seven steps lie six paces apart, so 6000 ms is the exact moment the end card is due.
  lesson.Tick(6000);
  EXPECT_TRUE(lesson.AtEnd());
  EXPECT_FALSE(lesson.PaceRunning());
  EXPECT_FALSE(lesson.DueAt());
  lesson.Forward(6100);
  EXPECT_EQ(lesson.EndPhase(), 1);
  EXPECT_FALSE(lesson.DueAt()) << "Enter on the end card resumes nothing";
  // The first back undoes the flip and the second shows C1. The forward step then returns to the
  // end, where it must leave no due time behind.
  lesson.Back();
  lesson.Back();
  lesson.Forward(7000);
  EXPECT_TRUE(lesson.AtEnd());
  EXPECT_FALSE(lesson.DueAt());
}

TEST(LessonRoundTimes, TextInTenthsHalvesUp) {
  struct Row {
    std::int64_t ms;
    const char* text;
  };
  // Times round to the nearest tenth, halves upward: 12349 ms is 123.49 tenths and shows 12.3,
  // while 12350 is 123.5 and shows 12.4. The seconds run on past 60 with no minutes split off, and
  // a negative time shows as zero.
  const Row rows[] = {{0, "0.0びょう"},      {49, "0.0びょう"},        {50, "0.1びょう"},
                      {12349, "12.3びょう"}, {12350, "12.4びょう"},    {59960, "60.0びょう"},
                      {99999, "100.0びょう"}, {-20, "0.0びょう"}};
  for (const Row& r : rows) EXPECT_EQ(RoundTimeText(r.ms), r.text) << r.ms;
}

TEST(LessonRoundTimes, EachRoundFromItsFirstCardToTheCardAfterIt) {
  LessonSettings s = Rounds(kQA, kQ, kSkip);
  s.timing = true;
  Lesson lesson(2, s, 1);  // Q1 A1 Q2 A2 R2 Q1 Q2 E
  lesson.Start(1000);
  for (std::int64_t t : {2000, 3000, 4000}) {
    lesson.Forward(t);
    // A round's line appears only when the round is over; during round 1 there is nothing to show.
    EXPECT_TRUE(lesson.TimeLines().empty());
  }
  // Round 1 runs from 1000 to the step onto the round card: 13345 - 1000 = 12345 ms, shown as
  // 12.3.
  lesson.Forward(13345);
  EXPECT_EQ(lesson.TimeLines(), std::vector<std::string>{"12.3びょう"});
  lesson.Forward(20000);  // round 2's first card
  lesson.Back();          // and back to the round card: round 2 starts again when it is left
  lesson.Forward(30000);
  lesson.Forward(31000);
  // Round 2 counts from the second time its round card was left: 35050 - 30000 = 5050 ms, shown as
  // 5.1. Counted from 20000 it would be 15050 ms.
  lesson.Forward(35050);
  ASSERT_TRUE(lesson.AtEnd());
  EXPECT_EQ(lesson.RoundMs(2), 5050);
  EXPECT_EQ(lesson.TimeLines(), (std::vector<std::string>{"12.3びょう", "5.1びょう"}));
  lesson.Start(40000);
  EXPECT_FALSE(lesson.RoundMs(1)) << "a replay times anew";
}

TEST(LessonRoundTimes, PacedLessonAndNoTimesWithoutTiming) {
  LessonSettings s = Paced(10, Rounds(kQA, kSkip, kQ));
  s.timing = true;
  Lesson lesson(2, s, 1);  // Q1 A1 Q2 A2 R2 Q1 Q2 E
  lesson.Start(0);
  // The four steps of round 1 take one second each, so one late tick lands on the round card with
  // exactly 4000 ms counted.
  lesson.Tick(4000);
  EXPECT_EQ(lesson.Face().kind, LessonFaceKind::RoundCard);
  EXPECT_EQ(lesson.TimeLines(), std::vector<std::string>{"4.0びょう"});
  s.timing = false;
  Lesson untimed(2, s, 1);
  untimed.Start(0);
  untimed.Tick(100000);
  EXPECT_TRUE(untimed.AtEnd());
  // A single frame at 100000 takes the whole lesson, yet the round still measures 4000 ms: a paced
  // step counts at its scheduled time, not at the frame that took it. Rounds are measured with
  // timing off too; only the lines are withheld.
  EXPECT_EQ(untimed.RoundMs(1), 4000);
  EXPECT_TRUE(untimed.TimeLines().empty());
}

TEST(LessonTexts, RoundCards) {
  EXPECT_EQ(RoundCardText(2), "2かいめ");
  EXPECT_EQ(RoundCardText(3), "3かいめ");
}

struct KeyRow {
  const char* name;
  const char* key;
  bool clicker;
  LessonKey action;
};

void PrintTo(const KeyRow& row, std::ostream* os) { *os << row.name; }

// Without the clicker, Enter and Escape step and the other keys listed only redraw. The clicker
// adds to those two and does not replace them. F5 is the one key here that then does nothing at
// all, while F6 still redraws.
const KeyRow kKeyTable[] = {
    {"EnterStepsWithoutClicker", "Enter", false, LessonKey::Forward},
    {"EscapeStepsWithoutClicker", "Escape", false, LessonKey::Back},
    {"EnterKeepsItsMeaning", "Enter", true, LessonKey::Forward},
    {"EscapeKeepsItsMeaning", "Escape", true, LessonKey::Back},
    {"PageDownOnlyRedrawsWithoutClicker", "PageDown", false, LessonKey::Redraw},
    {"F5OnlyRedrawsWithoutClicker", "F5", false, LessonKey::Redraw},
    {"BOnlyRedrawsWithoutClicker", "b", false, LessonKey::Redraw},
    {"PageDown", "PageDown", true, LessonKey::Forward},
    {"ArrowRight", "ArrowRight", true, LessonKey::Forward},
    {"ArrowDown", "ArrowDown", true, LessonKey::Forward},
    {"Space", " ", true, LessonKey::Forward},
    {"PageUp", "PageUp", true, LessonKey::Back},
    {"ArrowLeft", "ArrowLeft", true, LessonKey::Back},
    {"ArrowUp", "ArrowUp", true, LessonKey::Back},
    {"Backspace", "Backspace", true, LessonKey::Back},
    {"SmallB", "b", true, LessonKey::BlackOut},
    {"CapitalB", "B", true, LessonKey::BlackOut},
    {"Period", ".", true, LessonKey::BlackOut},
    {"F5DoesNothing", "F5", true, LessonKey::Nothing},
    {"OtherLetterRedraws", "a", true, LessonKey::Redraw},
    {"OtherFunctionKeyRedraws", "F6", true, LessonKey::Redraw},
};

class LessonKeys : public ::testing::TestWithParam<KeyRow> {};

TEST_P(LessonKeys, MapToTheirAction) {
  const KeyRow& row = GetParam();
  EXPECT_EQ(LessonKeyOf(row.key, row.clicker), row.action);
}

INSTANTIATE_TEST_SUITE_P(Table, LessonKeys, ::testing::ValuesIn(kKeyTable),
                         [](const auto& row) { return std::string(row.param.name); });

// A black-out hides the card where it is; the black-out key again, or a step key, brings it back unstepped.
TEST(LessonBlackOut, BroughtBackWhereItWas) {
  struct Row {
    const char* name;
    LessonKey back;
  };
  const Row rows[] = {
      {"SameKey", LessonKey::BlackOut}, {"ForwardKey", LessonKey::Forward}, {"BackKey", LessonKey::Back}};
  for (const Row& row : rows) {
    Lesson lesson(3, Rounds(kQA, kQ, kSkip), 1);
    lesson.Start(0);
    lesson.Forward(0);
    // Step 2 has a neighbour on both sides, so a key that stepped as well as bringing the card
    // back would show up as 1 or 3.
    lesson.Forward(0);
    EXPECT_TRUE(lesson.Key(LessonKey::BlackOut, 0));
    EXPECT_TRUE(lesson.BlackedOut());
    EXPECT_EQ(lesson.Position(), 2);
    EXPECT_TRUE(lesson.Key(row.back, 0));
    EXPECT_FALSE(lesson.BlackedOut()) << row.name;
    EXPECT_EQ(lesson.Position(), 2) << row.name;
  }
  Lesson lesson(3, LessonSettings{}, 1);
  lesson.Start(0);
  // The result says whether the card needs drawing again, which is what separates Nothing from
  // Redraw; neither one moves the step.
  EXPECT_FALSE(lesson.Key(LessonKey::Nothing, 0)) << "F5 draws nothing again";
  EXPECT_TRUE(lesson.Key(LessonKey::Redraw, 0));
  EXPECT_EQ(lesson.Position(), 0);
}

TEST(LessonSettingsDefaults, AreAPlainDeck) {
  const LessonSettings s;
  EXPECT_EQ(s.rounds[0], kQA);
  EXPECT_EQ(s.rounds[1], kSkip);
  EXPECT_EQ(s.rounds[2], kSkip);
  EXPECT_EQ(s.order, LaterOrder::Same);
  EXPECT_FALSE(s.autoAdvance || s.timing || s.clicker);
  EXPECT_EQ(PaceMs(s), 1000);
  LessonSettings out = s;
  // A tenth is 100 ms and the setting is held to 3..99: 2 is raised to 3 and gives 300 ms, 150 is
  // lowered to 99 and gives 9900. PaceMs applies the limits itself, so an out-of-range setting is
  // still usable.
  for (auto [tenths, ms] : {std::pair{2, 300}, {3, 300}, {99, 9900}, {150, 9900}}) {
    out.paceTenths = tenths;
    EXPECT_EQ(PaceMs(out), ms) << tenths;
  }
}

}  // namespace
}  // namespace numbario
