// A face handed in as a value: drawn and said ahead of its step, it is what the card then shows and says.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "draw/faces.h"
#include "drills/card_session.h"
#include "drills/card_speech.h"
#include "drills/drills.h"
#include "support/recording_canvas.h"
#include "support/scripted_random.h"

namespace numbario {
namespace {

using testing::Op;
using testing::RecordingCanvas;

// Sends one list of keys through every drill and checks that the face predicted before each key is
// the face shown after it. Drawn records what PaintCard does for a face, and Fields cuts each
// recorded op down to a tuple, so two drawings compare with ==; points count by number, not
// position. The prediction, its drawing and its speech must be taken before Key moves the session
// on.
auto Fields(const Op& op) {
  return std::make_tuple(op.kind, op.points.size(), op.pen, op.penWidth, op.brush, op.brushStyle, op.fontHeight, op.bold,
                         op.fontColor, op.text);
}

std::vector<decltype(Fields(Op{}))> Drawn(const DrillState& s, const CardFace& face) {
  RecordingCanvas canvas;
  PaintCard(s, face, canvas, 775, 514);
  std::vector<decltype(Fields(Op{}))> out;
  for (const Op& op : canvas.ops) out.push_back(Fields(op));
  return out;
}

TEST(FaceValue, EveryDrillsFaceAheadIsTheFaceItsKeyThenShows) {
  for (const DrillRow& drill : Drills()) {
    DrillState state;
    SetColorDefaults(state);
    testing::ScriptedRandom random{5u};
    CardSession session(state, random);
    DialogChoices choices;
    choices.count = "2";
    choices.rows[2] = true;
    session.Ok(drill.kind, choices);
    session.Settle(775, 514);
    int changed = 0;
    // On the add drill, starting at card 1's question, these lead to its answer, card 2's
    // question, back to card 1's answer, forward to card 2's question, its answer and the end
    // card; the last three keys start from there.
    for (const char* key : {"Enter", "Enter", "Escape", "Enter", "Enter", "Enter", "Enter", "Enter", "Escape"}) {
      const CardFace ahead = session.FaceAfter({key});
      const auto drawnAhead = Drawn(state, ahead);
      const std::string saidAhead = CardSpeech(state, ahead);
      const auto before = Drawn(state, session.Face());
      session.Key({key});
      session.Settle(775, 514);
      ASSERT_EQ(session.Face(), ahead) << drill.kind << " " << key;
      EXPECT_EQ(Drawn(state, session.Face()), drawnAhead) << drill.kind << " " << key;
      RecordingCanvas current;
      PaintCard(state, current, 775, 514);
      EXPECT_EQ(current.ops.size(), drawnAhead.size()) << drill.kind << " " << key;
      EXPECT_EQ(CardSpeech(state), saidAhead) << drill.kind << " " << key;
      // A session stuck on one face would pass every comparison above, so at least five of the
      // nine keys must alter the drawing.
      if (drawnAhead != before) ++changed;
    }
    EXPECT_GE(changed, 5) << drill.kind << ": the faces drawn ahead hardly differ";
  }
}

TEST(FaceValue, NoDrillDrawsNothingAndABlankFaceOnlyItsBackground) {
  DrillState s;
  SetColorDefaults(s);
  EXPECT_TRUE(Drawn(s, CardFace{}).empty());
  // Blank still names a drill, so the background is painted though nothing is spoken.
  const auto blank = Drawn(s, {kAddKind, 0, FaceSide::Blank});
  ASSERT_EQ(blank.size(), 1u);
  EXPECT_EQ(std::get<0>(blank[0]), Op::Rectangle);
  EXPECT_EQ(CardSpeech(s, {kAddKind, 0, FaceSide::Blank}), "");
  EXPECT_EQ(CardSpeech(s, {kAddKind, 0, FaceSide::End}), kEndCardText);
}

}  // namespace
}  // namespace numbario
