// The mark on a marked card: one small triangle in the top-right corner, in the side's text colour.
#include <gtest/gtest.h>

#include "draw/faces.h"
#include "drills/card_session.h"
#include "drills/drills.h"
#include "support/recording_canvas.h"
#include "support/scripted_random.h"

namespace numbario {
namespace {

using testing::Op;
using testing::RecordingCanvas;

// Paints each face twice, with only the mark differing, and compares the recorded operations, so
// the test does not depend on what else the face draws.
TEST(CardMark, AMarkedFaceAddsOneSmallCornerTriangleInItsTextColour) {
  DrillState s;
  SetColorDefaults(s);
  testing::ScriptedRandom random{3u};
  CardSession session(s, random);
  DialogChoices c;
  c.count = "2";
  ASSERT_FALSE(session.Ok(kAddKind, c).error);
  // The session is settled at the same 800 x 600 that every PaintCard call here uses.
  session.Settle(800, 600);
  for (const FaceSide side : {FaceSide::Question, FaceSide::Answer}) {
    const CardFace plain{kAddKind, 1, side};
    CardFace marked = plain;
    marked.marked = true;
    RecordingCanvas a;
    RecordingCanvas b;
    PaintCard(s, plain, a, 800, 600);
    PaintCard(s, marked, b, 800, 600);
    // One operation more, and it is the last, so the mark lies over the rest of the face.
    ASSERT_EQ(b.ops.size(), a.ops.size() + 1);
    const Op& mark = b.ops.back();
    EXPECT_EQ(mark.kind, Op::Polygon);
    EXPECT_EQ(mark.brush, side == FaceSide::Question ? s.MColor : s.KColor);
    for (const Point& p : mark.points) {
      // The leftmost x allowed is 779, counted back from the last column, 799.
      EXPECT_GE(p.x, 800 - 1 - 20) << "in the right edge's 20 pixels";
      EXPECT_LE(p.y, 20) << "in the top edge's 20 pixels";
    }
  }
  // The closing card is painted with and without the flag; equal counts show that the flag adds
  // nothing there.
  CardFace end{kAddKind, 0, FaceSide::End};
  RecordingCanvas a;
  RecordingCanvas b;
  PaintCard(s, end, a, 800, 600);
  end.marked = true;
  PaintCard(s, end, b, 800, 600);
  EXPECT_EQ(a.ops.size(), b.ops.size()) << "おわり carries no mark";
}

}  // namespace
}  // namespace numbario
