// The teacher's marks: the M key on either side of a card, what is said, marks held across a deal
// again, and the marked cards dealt as a deck of their own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drills/card_session.h"
#include "drills/card_speech.h"
#include "drills/count_field.h"
#include "drills/drills.h"
#include "support/scripted_random.h"

namespace numbario {
namespace {

// Deals nothing by itself, so a test can choose its count, set a lesson first or start from a
// code. The state and the random source are declared before the session because it is built from
// them.
struct Rig {
  Rig() { SetColorDefaults(state); }
  DrillState state;
  testing::ScriptedRandom random{11u};
  CardSession session{state, random};
};

// A failed ASSERT leaves only this helper, not the test that called it, and needs a function
// returning void.
void DealAddition(Rig& rig, const char* count) {
  DialogChoices c;
  c.count = count;
  ASSERT_FALSE(rig.session.Ok(kAddKind, c).error);
}

// Gives the answer key's line for each card in deck order, so two decks can be compared by content
// and order. Cards count from 1.
std::vector<std::string> KeyLines(const DrillState& s) {
  std::vector<std::string> out;
  for (std::int32_t i = 1; i <= s.QuestNum; ++i) out.push_back(SheetLineOf(s, *DrillOf(s.CardKind), i).key);
  return out;
}

TEST(CardMarks, MMarksOrUnmarksTheCardShowingOnEitherSide) {
  struct Row {
    const char* why;
    std::vector<KeyPress> keys;
    std::vector<std::int32_t> marks;
    std::string said;  // after the last key
  };
  // Every row starts on card 1's question in a deck of three. In the two-card row, two Enters
  // reach card 2's question, M marks it, Escape goes back to card 1's answer and M marks card 1:
  // made as 2 then 1, the marks are listed as 1, 2. Three cards have six faces, so six Enters
  // reach おわり.
  const Row rows[] = {
      {"M on card 1's question", {{"M"}}, {1}, kMarkedSpeech},
      {"m on card 1's answer marks card 1", {{"Enter"}, {"m"}}, {1}, kMarkedSpeech},
      {"M on the question, m on its answer unmarks", {{"M"}, {"Enter"}, {"m"}}, {}, kUnmarkedSpeech},
      {"marks on two cards, kept in deck order", {{"Enter"}, {"Enter"}, {"M"}, {"Escape"}, {"M"}}, {1, 2}, kMarkedSpeech},
      {"a step after marking says the card again", {{"M"}, {"Enter"}}, {1}, ""},
      {"Ctrl+M is the browser's, not a mark", {{"m", true}}, {}, ""},
      {"an auto-repeated M does not flip the mark back", {{"M"}, {"M", false, true}}, {1}, ""},
      {"M on おわり marks nothing", {{"Enter"}, {"Enter"}, {"Enter"}, {"Enter"}, {"Enter"}, {"Enter"}, {"M"}}, {}, ""},
  };
  for (const Row& row : rows) {
    Rig rig;
    DealAddition(rig, "3");
    for (const KeyPress& key : row.keys) {
      rig.session.Key(key);
      rig.session.Settle(775, 514);
    }
    EXPECT_EQ(rig.session.Marks(), row.marks) << row.why;
    EXPECT_EQ(std::string(rig.session.Said()), row.said) << row.why;
    const CardFace face = rig.session.Face();
    // The end face stands for no card, so it must come out unmarked. Testing the card number first
    // also keeps Marked from being asked about such a face.
    EXPECT_EQ(face.marked, face.card >= 1 && rig.session.Marked(face.card)) << row.why;
  }
}

TEST(CardMarks, TheFaceCarriesTheMarkAndTheFaceAfterMShowsItFlipped) {
  Rig rig;
  DealAddition(rig, "2");
  EXPECT_FALSE(rig.session.Face().marked);
  // FaceAfter must work out the face without changing the session. The real M below still has to
  // set the mark, and previewing a second M must not remove it, as the preview of Enter then
  // shows.
  EXPECT_TRUE(rig.session.FaceAfter({"m"}).marked);
  rig.session.Key({"m"});
  EXPECT_TRUE(rig.session.Face().marked);
  EXPECT_FALSE(rig.session.FaceAfter({"M"}).marked);
  EXPECT_TRUE(rig.session.FaceAfter({"Enter"}).marked) << "card 1's answer carries card 1's mark";
  rig.session.Key({"Enter"});
  rig.session.Key({"Enter"});
  EXPECT_FALSE(rig.session.Face().marked) << "card 2 is not marked";
}

TEST(CardMarks, MarksHoldAcrossADealAgainAndANewDeckStartsWithNone) {
  Rig rig;
  DealAddition(rig, "4");
  // Two Enters go from card 1's question past its answer to card 2, so the mark lands on card 2.
  // The replay starts again at card 1, and the same two Enters find the mark there.
  rig.session.Key({"Enter"});
  rig.session.Key({"Enter"});
  rig.session.Key({"M"});
  ASSERT_TRUE(rig.session.Replay());
  EXPECT_EQ(rig.session.Marks(), std::vector<std::int32_t>{2});
  rig.session.Key({"Enter"});
  rig.session.Key({"Enter"});
  rig.session.Settle(775, 514);
  EXPECT_TRUE(rig.session.Face().marked);
  EXPECT_EQ(rig.session.Said(), "");
  DealAddition(rig, "4");
  EXPECT_TRUE(rig.session.Marks().empty());
}

TEST(CardMarks, TheMarkedCardsAreDealtInDeckOrderAsADeckOfTheirOwn) {
  Rig rig;
  DealAddition(rig, "8");
  const std::vector<std::string> whole = KeyLines(rig.state);
  EXPECT_FALSE(rig.session.StartMarked()) << "no mark, nothing to deal";
  // Marked out of order on purpose: the new deck must follow the old deck's order, cards 2, 5 and
  // 7, which are whole[1], whole[4] and whole[6].
  for (const std::int32_t card : {7, 2, 5}) ASSERT_TRUE(rig.session.SetMark(card, true));
  EXPECT_FALSE(rig.session.SetMark(9, true)) << "the deck has 8 cards";
  ASSERT_TRUE(rig.session.StartMarked());
  EXPECT_EQ(KeyLines(rig.state), (std::vector<std::string>{whole[1], whole[4], whole[6]}));
  // The new deck opens on its first card with the question showing.
  EXPECT_EQ(std::make_pair(rig.state.QuestIndex, rig.state.AnswerShown), std::make_pair(1, 0));
  EXPECT_TRUE(rig.session.Marks().empty()) << "the new deck has marks of its own";
  ASSERT_TRUE(rig.session.deck());
  EXPECT_EQ(rig.session.deck()->chosen, (std::vector<std::int32_t>{2, 5, 7}));

  // Its code, 同じ問題をもう一度 and its own marks: the last two of the three, chosen again, still
  // name their places in the whole deck.
  Rig other;
  // A second session is given nothing but the code, so the code has to carry which cards were
  // chosen.
  ASSERT_FALSE(other.session.StartCode(rig.session.Code()).error);
  EXPECT_EQ(KeyLines(other.state), KeyLines(rig.state));
  ASSERT_TRUE(rig.session.Replay());
  EXPECT_EQ(KeyLines(rig.state), KeyLines(other.state));
  // These numbers are places in the three-card deck. Its cards came from places 2, 5 and 7, so
  // marking 2 and 3 must give 5 and 7; without that step back to the whole deck the result would
  // be 2 and 3.
  rig.session.SetMark(2, true);
  rig.session.SetMark(3, true);
  ASSERT_TRUE(rig.session.StartMarked());
  EXPECT_EQ(rig.session.deck()->chosen, (std::vector<std::int32_t>{5, 7}));
  EXPECT_EQ(KeyLines(rig.state), (std::vector<std::string>{whole[4], whole[6]}));
}

TEST(CardMarks, AMarkHoldsForItsCardInEveryRoundOfALesson) {
  Rig rig;
  LessonSettings lesson;
  lesson.rounds = {RoundWay::QuestionThenAnswer, RoundWay::QuestionOnly, RoundWay::QuestionWithAnswer};
  // The lesson is set before the deal, because settings apply from the next deck dealt.
  rig.session.SetLesson(lesson);
  DealAddition(rig, "3");
  const KeyPress enter{"Enter"};
  rig.session.Key(enter);  // card 1's answer
  rig.session.Key(enter);  // card 2's question
  rig.session.Key({"m"});
  ASSERT_EQ(rig.session.Marks(), (std::vector<std::int32_t>{2}));
  std::vector<std::string> seen;  // the marked faces met on the way to おわり
  // From card 2's question the end is 12 steps away: 4 more faces in round 1, then a round card
  // and 3 faces for each of the two later rounds, or 4 + 4 + 4 = 12 counting the end card as the
  // last step after them less the question already showing. The limit of 20 stops the loop should
  // the end never come.
  for (int step = 0; step < 20 && rig.session.Face().side != FaceSide::End; ++step) {
    rig.session.Key(enter);
    const CardFace face = rig.session.Face();
    EXPECT_EQ(face.marked, face.card == 2 && face.side != FaceSide::Round) << "step " << step;
    if (face.marked) seen.push_back(std::to_string(static_cast<int>(face.side)) + "/" + std::to_string(face.round));
  }
  // Round 1's answer, round 2's question alone, round 3's question with its answer.
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(rig.session.FaceAfter({"Escape"}).marked, false) << "おわり's step back is card 3's combined card";
}

}  // namespace
}  // namespace numbario
