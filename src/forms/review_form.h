// 「ふりかえり」: the window of every card of the running deck as a tile, described once for both editions.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "forms/box.h"

namespace numbario {

// The window's object name (the page's dialog id), caption and its buttons, in tab order after the
// tiles. Enter presses the button with the focus, or toggles the tile with the focus like Space;
// Esc is 「とじる」. Neither ever reaches the card behind the window.
inline constexpr std::string_view kReviewFormName = "frmReview";
inline constexpr std::string_view kReviewCaption = "ふりかえり";

enum class ReviewButton { StartMarked, ClearMarks, Close };
struct ReviewButtonDesc {
  ReviewButton button;
  std::string_view name;
  std::string_view caption;
};
inline constexpr std::array<ReviewButtonDesc, 3> kReviewButtons = {{
    {ReviewButton::StartMarked, "btnStartMarked", "しるしの問題で始める"},  // disabled with no mark
    {ReviewButton::ClearMarks, "btnClearMarks", "しるしを全部はずす"},
    {ReviewButton::Close, "btnClose", "とじる"},
}};

// Sizes in pixels of the window's client area (CSS pixels on the page).
inline constexpr int kReviewGap = 8;            // between tiles, and around them
inline constexpr int kReviewButtonHeight = 40;  // the row of buttons at the bottom
inline constexpr int kReviewButtonWidth = 220;   // at most; less in a narrow window
inline constexpr int kReviewTileMinWidth = 150;  // below this the tiles wrap into more rows and scroll
inline constexpr int kReviewTileAspectW = 4;     // a tile is 4 wide for 3 high, as a card on a TV
inline constexpr int kReviewTileAspectH = 3;

struct ReviewLayout {
  int columns = 1;
  Box tile;                // the size of every tile (x, y 0)
  std::vector<Box> tiles;  // card k's tile at tiles[k - 1], in the scrolled area's coordinates
  int contentHeight = 0;   // the scrolled area's height; more than `area.h` scrolls
  Box area;                // where the tiles scroll, in the client area
  std::array<Box, 3> buttons;  // kReviewButtons' boxes, in the client area
};

// The tiles of a deck of `cards` cards in a w x h client area: the largest tiles that fit them all
// without scrolling, in rows in deck order, or, when those would be narrower than
// kReviewTileMinWidth, tiles of that width in as many columns as fit, scrolling.
ReviewLayout LayOutReview(int w, int h, int cards);

// The tile with the focus after an arrow key ("ArrowLeft", "ArrowRight", "ArrowUp", "ArrowDown",
// "Home", "End") from tile `focus` (1-based) of `cards` in `columns`; unchanged for any other key
// and at the edges.
int ReviewFocusAfter(std::string_view key, int focus, int cards, int columns);

}  // namespace numbario
