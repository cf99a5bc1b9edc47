// The text faces of the addition, subtraction and three-number drills, through the dispatch.
#include <gtest/gtest.h>

#include "draw/faces.h"
#include "support/recording_canvas.h"

namespace numbario {
namespace {

using testing::Op;
using testing::RecordingCanvas;

// Runs each table row through the real dispatch: a fresh state gets the row's card in slot 2, a
// run of its drill is started, and PaintCard draws onto a canvas that records its operations. The
// recording must hold the background in the screen colour, then one bold text. The three colours
// differ from one another, so a text painted in the wrong one fails the row.
constexpr TColor kQuestion = 0x00112233;
constexpr TColor kAnswer = 0x00445566;
constexpr TColor kScreen = 0x00778899;

struct FaceCase {
  const char* name;  // what a wrong row would reveal
  std::int32_t kind;
  std::int32_t pattern;
  TQuest card;
  std::int32_t answerShown;
  const char* text;
  TColor color;
};

const FaceCase kFaces[] = {
    {"addition question in the question colour", kAddKind, 0, {7, 5, 0}, 0, "7+5", kQuestion},
    {"addition answer in the answer colour", kAddKind, 0, {7, 5, 0}, 1, "  12  ", kAnswer},
    {"subtraction question, not sent to the addition face", kSubKind, 0, {13, 5, 0}, 0, "13-5", kQuestion},
    {"subtraction answer is the difference", kSubKind, 0, {13, 5, 0}, 1, "  8  ", kAnswer},
    {"three numbers, sums", kThreeKind, 0, {5, 1, 3}, 0, "5+1+3", kQuestion},
    {"three numbers, sums, answer", kThreeKind, 0, {5, 1, 3}, 1, "  9  ", kAnswer},
    {"three numbers, taking away twice", kThreeKind, 4, {9, 4, 3}, 0, "9-4-3", kQuestion},
    {"three numbers, taking away twice, answer", kThreeKind, 4, {9, 4, 3}, 1, "  2  ", kAnswer},
    {"three numbers, take away then add: the pattern reaches the face", kThreeKind, 7, {9, 5, 6}, 0, "9-5+6",
     kQuestion},
    {"three numbers, take away then add, answer", kThreeKind, 7, {9, 5, 6}, 1, "  10  ", kAnswer},
    {"three numbers, add then take away", kThreeKind, 10, {16, 3, 9}, 0, "16+3-9", kQuestion},
    {"three numbers, add then take away, answer", kThreeKind, 10, {16, 3, 9}, 1, "  10  ", kAnswer},
};

TEST(TextFaces, QuestionAndAnswerOfEachCalculationDrill) {
  for (const FaceCase& f : kFaces) {
    SCOPED_TRACE(f.name);
    DrillState s;
    SetColorDefaults(s);
    s.MColor = kQuestion;
    s.KColor = kAnswer;
    s.BColor = kScreen;
    s.QuestNum = 2;
    // Slot 1 holds a decoy: a face that ignored QuestIndex and read the first card would show 1+1
    // instead of, say, 7+5.
    s.QuestList[1] = {1, 1, 1};
    s.QuestList[2] = f.card;
    StartRun(s, f.kind);
    // These fields are set after StartRun, so the row's pattern, position and side are what
    // PaintCard sees, whatever the start itself put there.
    s.QuestOp = f.pattern;
    s.QuestIndex = 2;
    s.AnswerShown = f.answerShown;

    RecordingCanvas c;
    PaintCard(s, c, 775, 514);
    // Fatal on purpose, because ops[0] and ops[1] are indexed below.
    ASSERT_EQ(c.ops.size(), 2u);
    EXPECT_EQ(c.ops[0].kind, Op::Rectangle);
    EXPECT_EQ(c.ops[0].brush, kScreen);
    const Op& text = c.ops[1];
    ASSERT_EQ(text.kind, Op::Text);
    EXPECT_EQ(text.text, f.text);
    EXPECT_EQ(text.fontColor, f.color);
    EXPECT_TRUE(text.bold);
  }
}

}  // namespace
}  // namespace numbario
