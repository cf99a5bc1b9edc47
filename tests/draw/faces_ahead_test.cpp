// Faces drawn ahead: the key holds every input of a face, and the spares are filled, shown and reused by it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "draw/faces_ahead.h"
#include "drills/card_session.h"
#include "support/scripted_random.h"

namespace numbario {
namespace {

// Checks three steps of drawing faces ahead: FaceKeyOf tells two faces apart, FaceSurfaces keeps
// drawn faces under those keys, and FacesToDrawAhead lists the keys worth drawing next. DealtState
// deals the add deck the key and surface tests share. A wanted key goes to Next, which picks a
// surface for it; Hold then records the key there, and Show brings that surface on screen. The
// surface and session tests are each one continuous script, so their steps cannot be reordered.
DrillState DealtState() {
  DrillState s;
  SetColorDefaults(s);
  testing::ScriptedRandom random{5u};
  CardSession session(s, random);
  DialogChoices choices;
  choices.count = "3";
  session.Ok(kAddKind, choices);
  session.Settle(775, 514);
  return s;
}

const CardFace kFace{kAddKind, 2, FaceSide::Answer};

TEST(FaceKey, EveryInputOfAFaceChangesItsKey) {
  struct Row {
    std::string catches;
    // Takes every argument of FaceKeyOf by reference, so a row can alter any one of them and leave
    // the rest at the base values.
    std::function<void(DrillState&, CardFace&, int&, int&, double&)> change;
  };
  // The key covers more than the face's own card: kFace is card 2, yet changing QuestList[9] or
  // QuestOrder[4] must give another key too.
  std::vector<Row> rows = {
      {"another card of the deck", [](DrillState&, CardFace& f, int&, int&, double&) { f.card = 3; }},
      {"the other side of the card", [](DrillState&, CardFace& f, int&, int&, double&) { f.side = FaceSide::Question; }},
      {"another drill", [](DrillState&, CardFace& f, int&, int&, double&) { f.kind = kSubKind; }},
      {"the teacher's mark", [](DrillState&, CardFace& f, int&, int&, double&) { f.marked = true; }},
      {"a round's times", [](DrillState&, CardFace& f, int&, int&, double&) { f.times = {"1.0びょう"}; }},
      {"a wider surface", [](DrillState&, CardFace&, int& w, int&, double&) { ++w; }},
      {"a taller surface", [](DrillState&, CardFace&, int&, int& h, double&) { ++h; }},
      {"a pixel ratio changed", [](DrillState&, CardFace&, int&, int&, double& r) { r = 1.5; }},
      {"a card dealt anew", [](DrillState& s, CardFace&, int&, int&, double&) { ++s.QuestList[2].Num2; }},
      {"a card elsewhere in the deck", [](DrillState& s, CardFace&, int&, int&, double&) { ++s.QuestList[9].Num1; }},
      {"the dots' order", [](DrillState& s, CardFace&, int&, int&, double&) { ++s.QuestOrder[4]; }},
      {"a deck of another size", [](DrillState& s, CardFace&, int&, int&, double&) { ++s.QuestNum; }},
      {"another pattern", [](DrillState& s, CardFace&, int&, int&, double&) { ++s.QuestOp; }},
      {"another order", [](DrillState& s, CardFace&, int&, int&, double&) { s.RandomOrder = 1 - s.RandomOrder; }},
  };
  for (const ColorSlot& slot : kColorSlots) {
    // XOR with a nonzero value changes whatever colour is there, which adding a fixed new colour
    // could not promise: 0x00FFFF becomes 0x01FDFC.
    rows.push_back({std::string("a colour chosen: ") + std::string(slot.name),
                    [&slot](DrillState& s, CardFace&, int&, int&, double&) { s.*slot.member ^= 0x010203u; }});
  }
  const DrillState base = DealtState();
  const FaceKey before = FaceKeyOf(base, kFace, 775, 514, 1.0);
  for (const Row& row : rows) {
    // Fresh copies for each row keep changes from adding up; otherwise a row the key ignores would
    // still pass thanks to an earlier one.
    DrillState s = base;
    CardFace face = kFace;
    int w = 775, h = 514;
    double ratio = 1.0;
    row.change(s, face, w, h, ratio);
    EXPECT_FALSE(FaceKeyOf(s, face, w, h, ratio) == before) << row.catches;
  }
}

TEST(FaceKey, TheCardShownIsNotAnInputOfAnotherFace) {
  const DrillState base = DealtState();
  DrillState stepped = base;
  // The face carries its own card and side, so the step the session has reached must stay out of
  // the key. If it went in, each key press would make the faces already drawn ahead impossible to
  // find.
  stepped.QuestIndex = 3;
  stepped.AnswerShown = 1;
  EXPECT_TRUE(FaceKeyOf(stepped, kFace, 775, 514, 1.0) == FaceKeyOf(base, kFace, 775, 514, 1.0));
}

TEST(FaceSurfaces, SparesFilledNeverTheShownOneAndShowingOneSwapsItIn) {
  const DrillState s = DealtState();
  const auto key = [&s](int card, FaceSide side) { return FaceKeyOf(s, {kAddKind, card, side}, 775, 514, 1.0); };
  FaceSurfaces surfaces;
  // Card 1's question drawn at the key on the shown surface.
  EXPECT_FALSE(surfaces.Show(key(1, FaceSide::Question))) << "nothing is held yet";
  // The shown surface has to be recorded like a spare, or its face could not be found again once
  // another is shown.
  surfaces.Hold(surfaces.Shown(), key(1, FaceSide::Question));
  const std::vector<FaceKey> first = {key(1, FaceSide::Answer)};
  // Next gives a surface number and the key to draw there; passing both to Hold is what makes the
  // same list come back empty below.
  auto next = surfaces.Next(first);
  ASSERT_TRUE(next);
  EXPECT_NE(next->first, surfaces.Shown()) << "never drawn over the face on screen";
  const int answerAt = next->first;
  surfaces.Hold(answerAt, next->second);
  EXPECT_FALSE(surfaces.Next(first)) << "a face held is not drawn again";

  // Enter: the spare holding card 1's answer is shown; the question stays held, now a spare.
  const int questionAt = surfaces.Shown();
  ASSERT_TRUE(surfaces.Show(key(1, FaceSide::Answer)));
  EXPECT_EQ(surfaces.Shown(), answerAt);
  EXPECT_EQ(surfaces.Holding(key(1, FaceSide::Question)), questionAt);

  // Card 1's answer shown: Enter shows card 2's question, Esc card 1's question (held already).
  const std::vector<FaceKey> second = {key(2, FaceSide::Question), key(1, FaceSide::Question)};
  // Of the two wanted faces only card 2's question is missing, so that is the key returned, though
  // the other spare is kept for Esc.
  next = surfaces.Next(second);
  ASSERT_TRUE(next);
  EXPECT_TRUE(next->second == key(2, FaceSide::Question));
  EXPECT_NE(next->first, answerAt);
  EXPECT_NE(next->first, questionAt) << "the empty spare, not the one holding Esc's face";
  surfaces.Hold(next->first, next->second);
  EXPECT_FALSE(surfaces.Next(second));

  // Card 2's question shown; its answer goes on the spare whose face is no longer wanted.
  ASSERT_TRUE(surfaces.Show(key(2, FaceSide::Question)));
  const int card2At = surfaces.Shown();
  const std::vector<FaceKey> third = {key(2, FaceSide::Answer), key(1, FaceSide::Answer)};
  // Now card 2's question is on screen and card 1's answer is both held and wanted, which leaves
  // only the surface with card 1's question to reuse.
  next = surfaces.Next(third);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->first, questionAt) << "card 1's question is wanted no more";
  surfaces.Hold(next->first, next->second);

  // Card 2's answer shown from the lowest surface: the end card goes on a spare, not over it.
  ASSERT_TRUE(surfaces.Show(key(2, FaceSide::Answer)));
  // At this point questionAt shows card 2's answer, card2At holds card 2's question, which is
  // wanted, and answerAt holds card 1's answer. Only answerAt can take the end card.
  next = surfaces.Next({key(0, FaceSide::End), key(2, FaceSide::Question)});
  ASSERT_TRUE(next);
  EXPECT_NE(next->first, surfaces.Shown()) << "the face on screen is never a spare";
  EXPECT_EQ(next->first, answerAt) << "card 1's answer is wanted no more";
  // Puts card2At back on screen, so the failed Show below has a known surface to leave in place.
  surfaces.Show(key(2, FaceSide::Question));

  // A colour chosen: nothing held is that face any more.
  DrillState recoloured = s;
  // The colour is part of the key, so the same card and side no longer match a face held under the
  // old colour.
  recoloured.MColor ^= 0x0000FFu;
  EXPECT_FALSE(surfaces.Show(FaceKeyOf(recoloured, {kAddKind, 1, FaceSide::Answer}, 775, 514, 1.0)));
  EXPECT_EQ(surfaces.Shown(), card2At) << "a face not held leaves the shown surface";
  surfaces.DropAll();
  for (int n = 0; n < FaceSurfaces::kSurfaces; ++n) EXPECT_FALSE(surfaces.Holds(n));
}

TEST(FacesToDrawAhead, EntersThenEscsFaceNeverTheOneShownNorNothing) {
  DrillState s;
  SetColorDefaults(s);
  testing::ScriptedRandom random{5u};
  CardSession session(s, random);
  EXPECT_TRUE(FacesToDrawAhead(session, 775, 514, 1.0).empty()) << "no drill";
  DialogChoices choices;
  choices.count = "2";
  session.Ok(kAddKind, choices);
  session.Settle(775, 514);
  struct Step {
    const char* key;
    std::vector<CardFace> wanted;
  };
  // Each row goes on from where the last one ended, and lists Enter's face before Esc's. The keys
  // pass through card 1's question, its answer, card 2's question and its answer; with two cards,
  // Enter then leads to the end card, which has card number 0.
  const Step steps[] = {
      {"", {{kAddKind, 1, FaceSide::Answer}}},  // Esc on the first question leaves it
      {"Enter", {{kAddKind, 2, FaceSide::Question}, {kAddKind, 1, FaceSide::Question}}},
      {"Enter", {{kAddKind, 2, FaceSide::Answer}, {kAddKind, 1, FaceSide::Answer}}},
      {"Enter", {{kAddKind, 0, FaceSide::End}, {kAddKind, 2, FaceSide::Question}}},
  };
  for (const Step& step : steps) {
    // The empty key of the first row presses nothing, so that row checks the first question as
    // dealt.
    if (*step.key) session.Key({step.key});
    session.Settle(775, 514);
    std::vector<CardFace> faces;
    // Only the face is taken from each key, and the vectors are compared in order, so swapping
    // Enter's and Esc's faces fails.
    for (const FaceKey& k : FacesToDrawAhead(session, 775, 514, 1.0)) faces.push_back(k.face);
    EXPECT_EQ(faces, step.wanted) << "after " << step.key;
  }
}

}  // namespace
}  // namespace numbario
