// The review tiles: each card's own question and its answer, a marked tile told apart by its frame's
// width and the corner mark, not by colour alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "draw/faces.h"
#include "draw/review_tiles.h"
#include "draw/shifted_canvas.h"
#include "drills/card_session.h"
#include "drills/drills.h"
#include "support/recording_canvas.h"
#include "support/scripted_random.h"

namespace numbario {
namespace {

using testing::Op;
using testing::RecordingCanvas;

// Members are built in the order they are declared, so s and random must stay above session, which
// is made from them. The constructor's body runs after that, when the session is ready to deal.
struct Deck {
  explicit Deck(std::int32_t kind) {
    SetColorDefaults(s);
    DialogChoices c;
    c.count = "3";
    c.rows[2] = true;
    session.Ok(kind, c);
  }
  DrillState s;
  testing::ScriptedRandom random{9u};
  CardSession session{s, random};
};

std::vector<std::string> Texts(const RecordingCanvas& c) {
  std::vector<std::string> out;
  for (const Op& op : c.ops) {
    if (op.kind == Op::Text) out.push_back(op.text);
  }
  return out;
}

// Paints the card's own face a second time, shifted to where the tile should hold it, and looks
// for those operations as one unbroken run within the tile's.
TEST(ReviewTiles, ATileShowsItsCardsQuestionAsTheFaceDrawsItAndItsAnswer) {
  for (const DrillRow& drill : Drills()) {
    Deck deck(drill.kind);
    // Card 2 is the one painted below, so a drill that dealt fewer cards is passed over.
    if (deck.s.QuestNum < 2) continue;
    const std::optional<CardTexts> texts = drill.texts(deck.s, 2);
    ASSERT_TRUE(texts) << drill.title;
    RecordingCanvas tile;
    PaintReviewTile(deck.s, 2, false, false, tile, 240, 180);
    RecordingCanvas face;
    ShiftedCanvas inside(face, {kMarkedFrameWidth, kMarkedFrameWidth});
    // This tile is unmarked, yet its card is inset by the marked frame's width on both sides.
    // Marking a tile therefore leaves its card where it was. The question takes the upper two
    // thirds of the height that remains.
    const std::int32_t cardH = 180 - 2 * kMarkedFrameWidth;
    PaintCard(deck.s, {drill.kind, 2, FaceSide::Question}, inside, 240 - 2 * kMarkedFrameWidth, cardH * 2 / 3);
    EXPECT_NE(std::search(tile.ops.begin(), tile.ops.end(), face.ops.begin(), face.ops.end(),
                          [](const Op& a, const Op& b) { return a.kind == b.kind && a.points == b.points && a.text == b.text; }),
              tile.ops.end())
        << drill.title << ": the question is not the card's own face";
    const std::vector<std::string> written = Texts(tile);
    EXPECT_NE(std::find(written.begin(), written.end(), texts->answer), written.end()) << drill.title << ": no answer";
  }
}

TEST(ReviewTiles, AMarkedTileHasAThickFrameAndTheCornerMark) {
  Deck deck(kAddKind);
  RecordingCanvas plain;
  RecordingCanvas marked;
  PaintReviewTile(deck.s, 1, false, false, plain, 240, 180);
  PaintReviewTile(deck.s, 1, true, false, marked, 240, 180);
  // Finds bars by their shape: as wide as the whole 240 pixel tile and under 20 high, which leaves
  // out a rectangle filling the tile's 180. The result is 0 when there is no such bar.
  auto thickest = [](const RecordingCanvas& c) {
    int most = 0;
    for (const Op& op : c.ops) {
      if (op.kind != Op::Rectangle || op.points.size() != 2) continue;
      const int w = op.points[1].x - op.points[0].x;
      const int h = op.points[1].y - op.points[0].y;
      if (w == 240 && h < 20) most = std::max(most, h);  // a bar across the tile's top or bottom
    }
    return most;
  };
  auto polygons = [](const RecordingCanvas& c) {
    return std::count_if(c.ops.begin(), c.ops.end(), [](const Op& op) { return op.kind == Op::Polygon; });
  };
  EXPECT_EQ(thickest(plain), 0) << "an unmarked tile has only a thin frame around its card";
  EXPECT_EQ(thickest(marked), kMarkedFrameWidth);
  // Compares the two counts instead of expecting one polygon, so polygons belonging to the card's
  // own drawing do not matter.
  EXPECT_EQ(polygons(marked), polygons(plain) + 1);
}

TEST(ReviewTiles, EveryTileOfTheLayoutIsDrawnAtItsPlaceInDeckOrder) {
  Deck deck(kAddKind);
  const ReviewLayout layout = LayOutReview(1000, 700, deck.s.QuestNum);
  // Index 0 stands for card 1, so it is card 2 that is marked here.
  const bool asArray[3] = {false, true, false};
  RecordingCanvas all;
  PaintReviewTiles(deck.s, layout, asArray, 0, all);
  auto from = all.ops.begin();  // the tiles come in deck order, and two may share an answer
  for (std::int32_t k = 1; k <= 3; ++k) {
    const std::string answer = DrillOf(kAddKind)->texts(deck.s, k)->answer;
    const auto at = std::find_if(from, all.ops.end(), [&](const Op& op) { return op.kind == Op::Text && op.text == answer; });
    ASSERT_NE(at, all.ops.end()) << k;
    from = at + 1;
    // Cards count from 1 and the layout's tiles from 0.
    const Box& t = layout.tiles[static_cast<std::size_t>(k - 1)];
    EXPECT_GE(at->points.at(0).x, t.x) << "card " << k << "'s answer outside its tile";
    EXPECT_LT(at->points.at(0).x, t.x + t.w) << k;
    EXPECT_GE(at->ink.top, t.y + t.h * 2 / 3) << k << ": the answer is not below the question";
    EXPECT_LE(at->ink.bottom, t.y + t.h) << k;
  }
}

TEST(ReviewTiles, AtAPixelRatioTheTilesTheirBandAndTheirTextsAreDrawnAtDevicePixels) {
  Deck deck(kAddKind);
  const ReviewLayout layout = LayOutReview(1000, 700, deck.s.QuestNum);
  const bool asArray[3] = {true, false, false};
  for (const double ratio : {1.0, 1.5, 2.0}) {
    RecordingCanvas all;
    PaintReviewTiles(deck.s, layout, asArray, 0, all, ratio);
    const Box& t = layout.tiles[0];
    const std::int32_t x = DevicePixels(t.x, ratio);
    const std::int32_t y = DevicePixels(t.y, ratio);
    // The width is the distance between two converted edges, not the converted width. At ratio 1.5
    // a tile at 3 with width 3 ends at exactly 9 but starts at 4.5, so its width in whole pixels
    // depends on how the left edge was rounded.
    const std::int32_t w = DevicePixels(t.x + t.w, ratio) - x;
    // The marked band across the first tile's top, as thick as the layout's band at the ratio.
    const auto band = std::find_if(all.ops.begin(), all.ops.end(), [&](const Op& op) {
      // The height limit grows with the ratio and keeps a rectangle covering the full tile from
      // being taken for the band.
      return op.kind == Op::Rectangle && op.points.size() == 2 && op.points[0].x == x && op.points[0].y == y &&
             op.points[1].x == x + w && op.points[1].y - y < 20 * ratio;
    });
    ASSERT_NE(band, all.ops.end()) << ratio;
    EXPECT_EQ(band->points[1].y - y, DevicePixels(kMarkedFrameWidth, ratio)) << ratio;
    // Card 3's answer, fitted to its tile at device pixels: inside it, and as large as the ratio makes it.
    const Box& third = layout.tiles[2];
    const std::string answer = DrillOf(kAddKind)->texts(deck.s, 3)->answer;
    std::int32_t height = 0;
    for (const Op& op : all.ops) {
      // Another card may have the same answer, so a match that starts left of the third tile is
      // skipped.
      if (op.kind != Op::Text || op.text != answer || op.points.at(0).x < DevicePixels(third.x, ratio)) continue;
      EXPECT_LE(op.ink.right, DevicePixels(third.x + third.w, ratio)) << ratio;
      EXPECT_LE(op.ink.bottom, DevicePixels(third.y + third.h, ratio)) << ratio;
      height = op.fontHeight;
    }
    RecordingCanvas one;
    PaintReviewTiles(deck.s, layout, asArray, 0, one);
    std::int32_t atOne = 0;
    for (const Op& op : one.ops) {
      if (op.kind == Op::Text && op.text == answer && op.points.at(0).x >= third.x) atOne = op.fontHeight;
    }
    // Allows a tenth either way for whole font heights. An answer 20 high at ratio 1 should be
    // about 30 at 1.5, and 27 to 33 passes; one still drawn at 20 fails.
    EXPECT_NEAR(height, atOne * ratio, atOne * ratio * 0.1) << ratio << ": the answer was not fitted at device pixels";
  }
}

}  // namespace
}  // namespace numbario
