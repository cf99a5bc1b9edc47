// The step rule of Enter and Esc as a state machine, and the settling of the end card.
#include <gtest/gtest.h>

#include "drills/drill_state.h"

namespace numbario {
namespace {

// Drives the card counters with Enter and Esc and checks where each press leads. Press builds a
// fresh state from a Phase, steps it, settles it as a drawn frame would and returns the new Phase;
// the step table and the walk through a two-card deck both use it. Index n + 1 is the end card,
// and settling keeps the index from passing it. Colour defaults and scale are tested without
// Press.
struct Phase {
  std::int32_t index;
  std::int32_t answer;
  friend bool operator==(const Phase&, const Phase&) = default;
};

void PrintTo(const Phase& p, std::ostream* os) { *os << "(" << p.index << ", " << p.answer << ")"; }

// A key press as the main window handles it: step, then the frame settles the end card.
Phase Press(std::int32_t n, Phase from, int key) {
  DrillState s;
  s.CardKind = kAddKind;
  s.QuestNum = n;
  s.QuestIndex = from.index;
  s.AnswerShown = from.answer;
  StepCard(s, key);
  // Has to follow the step: Enter on the flipped end card must end on index n + 1 again, not
  // beyond it.
  SettleForDraw(s, 775, 514);
  return {s.QuestIndex, s.AnswerShown};
}

struct StepRow {
  const char* name;
  std::int32_t n;
  Phase from;
  int key;
  Phase to;
};

// Q(k) = (k, 0), A(k) = (k, 1), E0 = (n + 1, 0), E1 = (n + 1, 1), for a deck of n = 3 unless noted.
const StepRow kStepTable[] = {
    {"EnterOnQuestionShowsItsAnswer", 3, {1, 0}, kKeyEnter, {1, 1}},
    {"EnterOnAnswerShowsNextQuestion", 3, {1, 1}, kKeyEnter, {2, 0}},
    {"EscOnFirstQuestionStays", 3, {1, 0}, kKeyEscape, {1, 0}},
    {"EscOnLaterQuestionShowsPreviousAnswer", 3, {2, 0}, kKeyEscape, {1, 1}},
    {"EscOnAnswerShowsItsQuestion", 3, {2, 1}, kKeyEscape, {2, 0}},
    {"EnterOnLastAnswerShowsEndCard", 3, {3, 1}, kKeyEnter, {4, 0}},
    {"EnterOnEndCardFlipsPhaseOnly", 3, {4, 0}, kKeyEnter, {4, 1}},
    {"EnterOnFlippedEndCardSettlesBack", 3, {4, 1}, kKeyEnter, {4, 0}},
    {"EscOnEndCardShowsLastAnswer", 3, {4, 0}, kKeyEscape, {3, 1}},
    {"EscOnFlippedEndCardKeepsEndCard", 3, {4, 1}, kKeyEscape, {4, 0}},
    {"EmptyDeckEnterFlips", 0, {1, 0}, kKeyEnter, {1, 1}},
    {"EmptyDeckEnterFlipsBack", 0, {1, 1}, kKeyEnter, {1, 0}},
    {"EmptyDeckEscFromFlippedGivesEnd", 0, {1, 1}, kKeyEscape, {1, 0}},
    {"EmptyDeckEscStaysOnEnd", 0, {1, 0}, kKeyEscape, {1, 0}},
    {"OneCardEscOnQuestionStays", 1, {1, 0}, kKeyEscape, {1, 0}},
    {"OtherKeyOnQuestionNoChange", 3, {2, 0}, 'A', {2, 0}},
    {"ArrowKeyOnAnswerNoChange", 3, {2, 1}, 0x01000013, {2, 1}},
    {"ShiftAloneNoChange", 3, {3, 1}, 0x01000020, {3, 1}},
};

class StepRule : public ::testing::TestWithParam<StepRow> {};

TEST_P(StepRule, FollowsTheStateTable) {
  const StepRow& row = GetParam();
  EXPECT_EQ(Press(row.n, row.from, row.key), row.to);
}

// The prefix makes this suite "Table/StepRule". Without it the name would clash with the plain
// StepRule tests below, which use another fixture class.
INSTANTIATE_TEST_SUITE_P(Table, StepRule, ::testing::ValuesIn(kStepTable),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(StepRule, WalkThroughADeckAndBack) {
  Phase p{1, 0};
  const std::int32_t n = 2;
  // The last two entries flip the end card and settle it back, so further Enters stay there.
  const Phase forward[] = {{1, 1}, {2, 0}, {2, 1}, {3, 0}, {3, 1}, {3, 0}};
  for (const Phase& expected : forward) {
    p = Press(n, p, kKeyEnter);
    EXPECT_EQ(p, expected);
  }
  // After one Enter on the end card the first Esc keeps the end card, the second leaves it.
  p = Press(n, {3, 0}, kKeyEnter);
  p = Press(n, p, kKeyEscape);
  EXPECT_EQ(p, (Phase{3, 0}));
  p = Press(n, p, kKeyEscape);
  EXPECT_EQ(p, (Phase{2, 1}));
}

TEST(StepRule, KeysBeforeAnyDrillMoveCountersButSettleNothing) {
  DrillState s;
  SetColorDefaults(s);
  StepCard(s, kKeyEscape);  // 0 - 1 = -1, not 0: the answer phase
  // The phase (-1, 1) becomes (0, 0) here and (0, 1) with the next Enter.
  StepCard(s, kKeyEnter);
  StepCard(s, kKeyEnter);
  SettleForDraw(s, 775, 514);
  EXPECT_EQ(s.QuestIndex, 0);
  EXPECT_EQ(s.AnswerShown, 1);
  EXPECT_EQ(s.ScaleRate, 0.0f);
  StartRun(s, kAddKind);
  EXPECT_EQ(s.QuestIndex, 1);
  EXPECT_EQ(s.AnswerShown, 0);
}

TEST(ColorDefaults, MatchTheWindowsLayout) {
  DrillState s;
  s.CardKind = 5;
  SetColorDefaults(s);
  EXPECT_EQ(s.LHColor, 0x000000FFu);
  EXPECT_EQ(s.ClkMojiColor, 0x00008000u);
  EXPECT_EQ(s.ClkBoardColor, 0x00FFFFFFu);
  EXPECT_EQ(s.MColor, 0x0000FFFFu);
  EXPECT_EQ(s.KColor, 0x0000FF00u);
  EXPECT_EQ(s.CircleColor, 0x00FFFF00u);
  // The OR is 0 only if all four colours are 0.
  EXPECT_EQ(s.BColor | s.SHColor | s.ClkScreenColor | s.ClkWakuColor, 0u);
  // The defaults also clear the kind, which was 5 before the call.
  EXPECT_EQ(s.CardKind, 0);
}

struct ScaleRow {
  int w, h;
  float scale;
};

TEST(ScaleRate, FollowsTheSmallerRatio) {
  // The base is 775 wide and 484 high. For 1000 x 600 the ratios are 1000 / 775 = 1.29 and 600 /
  // 484 = 1.24, so the height decides; at 775 x 514 the width does. A zero or negative side gives
  // 1.
  const ScaleRow rows[] = {{775, 514, 1.0f}, {1000, 600, 1.2396694f}, {500, 242, 0.5f},
                           {0, 514, 1.0f},   {775, 0, 1.0f},          {-5, 100, 1.0f}};
  for (const ScaleRow& r : rows) {
    EXPECT_FLOAT_EQ(ScaleRateFor(r.w, r.h), r.scale) << r.w << " x " << r.h;
  }
  // EXPECT_FLOAT_EQ allows 4 units in the last place; this comparison has to match exactly.
  EXPECT_EQ(ScaleRateFor(1000, 600), static_cast<float>(600.0 / 484.0));
}

}  // namespace
}  // namespace numbario
