// A lesson's own faces: the question with its answer on one card, the round card, the round times.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/faces.h"
#include "drills/card_session.h"
#include "drills/drills.h"
#include "support/recording_canvas.h"
#include "support/scripted_random.h"

namespace numbario {
namespace {

using testing::Op;
using testing::RecordingCanvas;

// Deals a two-card deck through a real CardSession, which fills the state it was handed. MColor
// and KColor get two distinct values first, so a test can tell question text from answer text by
// its font colour.
DrillState Dealt(std::int32_t kind) {
  DrillState state;
  SetColorDefaults(state);
  state.MColor = 0x00111111;
  state.KColor = 0x00222222;
  testing::ScriptedRandom random{3u};
  CardSession session(state, random);
  DialogChoices choices;
  choices.count = "2";
  choices.rows[3] = true;
  session.Ok(kind, choices);
  return state;
}

// Keeps the order of painting, which callers rely on: they read the question from the front of the
// list and the answer from its back.
std::vector<Op> Texts(const RecordingCanvas& c) {
  std::vector<Op> out;
  for (const Op& op : c.ops) {
    if (op.kind == Op::Text) out.push_back(op);
  }
  return out;
}

// Tests the ink box rather than the point the text was placed at, since a text can start on the
// surface and still run off it. An edge that touches the limit passes.
void ExpectInside(const Op& op, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, const std::string& what) {
  EXPECT_GE(op.ink.left, x1) << what << " " << op.text;
  EXPECT_GE(op.ink.top, y1) << what << " " << op.text;
  EXPECT_LE(op.ink.right, x2) << what << " " << op.text;
  EXPECT_LE(op.ink.bottom, y2) << what << " " << op.text;
}

TEST(LessonFaces, ACombinedCardShowsItsQuestionAndAnAnswerAtLeastHalfAsHighInEveryDrill) {
  struct Surface {
    std::int32_t w, h;
  };
  for (const DrillRow& drill : Drills()) {
    const DrillState s = Dealt(drill.kind);
    for (const Surface size : {Surface{775, 514}, Surface{514, 775}, Surface{3840, 2160}}) {
      const std::string what = std::to_string(drill.kind) + " at " + std::to_string(size.w) + "x" + std::to_string(size.h);
      RecordingCanvas c;
      PaintCard(s, {drill.kind, 1, FaceSide::Combined}, c, size.w, size.h);
      const std::vector<Op> texts = Texts(c);
      const std::string answer = drill.texts(s, 1)->answer;
      ASSERT_FALSE(texts.empty()) << what;
      // The answer is looked for as the last text painted, because a picture may write texts of
      // its own before it. The assertion above keeps back() off an empty vector.
      const Op& a = texts.back();
      EXPECT_EQ(a.text, answer) << what;
      EXPECT_EQ(a.fontColor, s.KColor) << what;
      ExpectInside(a, 0, 0, size.w, size.h, what);
      if (drill.picture == CardPicture::None) {
        ASSERT_EQ(texts.size(), 2u) << what;
        const Op& q = texts[0];
        EXPECT_EQ(q.text, drill.texts(s, 1)->question) << what;
        EXPECT_EQ(q.fontColor, s.MColor) << what;
        // Doubling the answer avoids the rounding of an integer half: a question 101 high needs an
        // answer of 51, where 101 / 2 would let 50 pass.
        EXPECT_GE(2 * a.fontHeight, q.fontHeight) << what << ": the answer at least half the question's height";
        EXPECT_LE(q.ink.bottom, a.ink.top) << what << ": the question over the answer";
        ExpectInside(q, 0, 0, size.w, size.h, what);
      } else {
        // The one extra leaves room for a background, so the picture itself must add at least one
        // operation that is not text.
        EXPECT_GT(c.ops.size(), texts.size() + 1) << what << ": the picture is drawn";
        if (size.w >= size.h) {
          // On the 775 wide surface the answer's ink may start no further left than 775 * 3 / 5 =
          // 465. The portrait case below puts the same limit on the height.
          EXPECT_GE(a.ink.left, size.w * 3 / 5) << what << ": the answer beside the picture";
        } else {
          EXPECT_GE(a.ink.top, size.h * 3 / 5) << what << ": the answer under the picture";
        }
      }
    }
  }
}

TEST(LessonFaces, TheRoundCardIsDrawnAsTheEndCardWithTheTimesUnderItOneALine) {
  for (const DrillRow& drill : Drills()) {
    const DrillState s = Dealt(drill.kind);
    RecordingCanvas plain;
    PaintCard(s, {drill.kind, 0, FaceSide::Round, 2}, plain, 775, 514);
    ASSERT_EQ(plain.ops.size(), 2u) << drill.kind;
    // The drill row holds a pointer to a member of DrillState, so the colour expected is read from
    // this very deck's state.
    EXPECT_EQ(plain.ops[0].brush, s.*drill.background) << drill.kind;
    EXPECT_EQ(plain.ops[1].text, "2かいめ");
    EXPECT_EQ(plain.ops[1].fontColor, s.MColor);

    RecordingCanvas end;
    // The times are written straight into the face, so painting is tested without running a lesson
    // or a clock.
    PaintCard(s, {drill.kind, 0, FaceSide::End, 0, {"12.3びょう", "9.0びょう", "10.5びょう"}}, end, 775, 514);
    const std::vector<Op> texts = Texts(end);
    ASSERT_EQ(texts.size(), 4u) << drill.kind;
    EXPECT_EQ(texts[0].text, kEndCardText);
    EXPECT_EQ(texts[0].fontColor, s.MColor);
    // Starts at 1 because each line is compared with the one before it; index 0 is the heading.
    for (std::size_t i = 1; i < texts.size(); ++i) {
      EXPECT_LE(texts[i - 1].ink.bottom, texts[i].ink.top) << drill.kind << ": line " << i << " under the one before";
      ExpectInside(texts[i], 0, 0, 775, 514, "time");
    }
    EXPECT_EQ(texts[3].text, "10.5びょう");
  }
}

TEST(LessonFaces, ABlackedOutCardIsTheBackgroundAlone) {
  const DrillState s = Dealt(kAddKind);
  RecordingCanvas c;
  PaintCard(s, {kAddKind, 1, FaceSide::Blank}, c, 775, 514);
  ASSERT_EQ(c.ops.size(), 1u);
  EXPECT_EQ(c.ops[0].kind, Op::Rectangle);
  EXPECT_EQ(c.ops[0].brush, s.BColor);
}

}  // namespace
}  // namespace numbario
