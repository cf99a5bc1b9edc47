// The review window's layout at window sizes from small to a full-HD TV, and the arrow keys.
#include <gtest/gtest.h>

#include "forms/review_form.h"

namespace numbario {
namespace {

// Checks the boxes that LayOutReview returns and the card number that ReviewFocusAfter returns,
// each against a table of cases. Inside and Overlap are the two box relations the layout checks
// rest on. Inside accepts shared edges, so a button may lie flush with the window's border.
bool Inside(const Box& inner, const Box& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}
// Strict comparisons let boxes touch: one at x 0 with width 10 and one at x 10 don't overlap,
// since 10 < 10 is false.
bool Overlap(const Box& a, const Box& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(ReviewLayout, TilesWrapInDeckOrderAndScrollOnlyWhenTheWindowIsSmall) {
  struct Row {
    const char* why;
    int w, h, cards;
    bool scrolls;
  };
  const Row rows[] = {
      {"40 cards on a full-HD TV fit without scrolling", 1920, 1080, 40, false},
      {"121 九九 cards on a full-HD TV scroll", 1920, 1080, 121, true},
      {"10 cards in a small window fit", 640, 480, 10, false},
      {"30 cards in a small window scroll", 640, 480, 30, true},
      {"one card", 800, 600, 1, false},
      {"a narrow window: one column", 200, 600, 5, true},
  };
  for (const Row& row : rows) {
    const ReviewLayout l = LayOutReview(row.w, row.h, row.cards);
    ASSERT_EQ(l.tiles.size(), static_cast<std::size_t>(row.cards)) << row.why;
    EXPECT_EQ(l.contentHeight > l.area.h, row.scrolls) << row.why;
    EXPECT_GE(l.tile.w, kReviewTileMinWidth) << row.why;
    // Multiplies before dividing, in integers, so the expected height is rounded down from the
    // full product.
    EXPECT_EQ(l.tile.w * kReviewTileAspectH / kReviewTileAspectW, l.tile.h) << row.why;
    for (std::size_t i = 0; i < l.tiles.size(); ++i) {
      const Box& t = l.tiles[i];
      // Tiles are held against the area's width and the content's height with no area.x or area.y
      // added, while the buttons further down are compared in window coordinates.
      EXPECT_LE(t.x + t.w, l.area.w) << row.why << ": tile " << i + 1 << " sticks out at the right";
      EXPECT_LE(t.y + t.h, l.contentHeight) << row.why;
      if (i > 0) {
        const Box& before = l.tiles[i - 1];
        // Row by row: a tile is lower than the one before it, or level with it and further right.
        EXPECT_TRUE(t.y > before.y || (t.y == before.y && t.x > before.x)) << row.why << ": tile " << i + 1 << " out of order";
        EXPECT_FALSE(Overlap(t, before)) << row.why;
      }
    }
    for (std::size_t i = 1; i < l.buttons.size(); ++i) {
      EXPECT_FALSE(Overlap(l.buttons[i - 1], l.buttons[i])) << row.why;
    }
    for (const Box& b : l.buttons) {
      EXPECT_FALSE(Overlap(b, l.area)) << row.why << ": a button over the tiles";
      EXPECT_TRUE(Inside(b, {0, 0, row.w, row.h})) << row.why << ": a button outside the window";
    }
  }
}

TEST(ReviewLayout, ArrowKeysMoveTheFocusInsideTheDeck) {
  struct Row {
    const char* why;
    const char* key;
    int focus, expected;
  };
  // 10 cards in 4 columns: 1-4, 5-8, 9-10.
  const Row rows[] = {
      {"right", "ArrowRight", 1, 2},       {"right wraps to the next row", "ArrowRight", 4, 5},
      {"left at the first stays", "ArrowLeft", 1, 1}, {"right at the last stays", "ArrowRight", 10, 10},
      {"down a row", "ArrowDown", 2, 6},   {"down past the last card stays", "ArrowDown", 8, 8},
      {"up a row", "ArrowUp", 9, 5},       {"up from the first row stays", "ArrowUp", 3, 3},
      {"Home", "Home", 7, 1},              {"End", "End", 2, 10},
      {"another key", "a", 6, 6},
  };
  // Focus counts from 1. Down from 8 would be 8 + 4 = 12, past the 10 cards, so it stays at 8; up
  // from 3 would be -1, so it stays at 3.
  for (const Row& row : rows) EXPECT_EQ(ReviewFocusAfter(row.key, row.focus, 10, 4), row.expected) << row.why;
}

}  // namespace
}  // namespace numbario
