// The review window's layout and the arrow keys between its tiles.
#include "forms/review_form.h"

#include <algorithm>

namespace numbario {

namespace {

// The tile width that lets `cards` tiles in `columns` fit a w x h area, kept to the tile's aspect.
int FittingWidth(int w, int h, int cards, int columns) {
  const int rows = (cards + columns - 1) / columns;
  const int byWidth = (w - kReviewGap) / columns - kReviewGap;
  const int byHeight = ((h - kReviewGap) / rows - kReviewGap) * kReviewTileAspectW / kReviewTileAspectH;
  return std::min(byWidth, byHeight);
}

}  // namespace

ReviewLayout LayOutReview(int w, int h, int cards) {
  ReviewLayout out;
  const int buttonsTop = std::max(0, h - kReviewGap - kReviewButtonHeight);
  out.area = {0, 0, std::max(0, w), buttonsTop};
  // Right-aligned at their width, narrower in a window too small for three of them.
  const int count = static_cast<int>(kReviewButtons.size());
  const int buttonW = std::max(0, std::min(kReviewButtonWidth, (w - kReviewGap) / count - kReviewGap));
  int x = std::max(kReviewGap, w - count * (buttonW + kReviewGap));
  for (Box& button : out.buttons) {
    button = {x, buttonsTop, buttonW, kReviewButtonHeight};
    x += buttonW + kReviewGap;
  }
  const int n = std::max(1, cards);
  int best = 0;
  for (int columns = 1; columns <= n; ++columns) {
    const int width = FittingWidth(out.area.w, out.area.h, n, columns);
    if (width > best) {
      best = width;
      out.columns = columns;
    }
  }
  if (best < kReviewTileMinWidth) {
    best = kReviewTileMinWidth;
    out.columns = std::max(1, (out.area.w - kReviewGap) / (best + kReviewGap));
  }
  out.tile = {0, 0, best, best * kReviewTileAspectH / kReviewTileAspectW};
  for (int k = 0; k < cards; ++k) {
    out.tiles.push_back({kReviewGap + (k % out.columns) * (out.tile.w + kReviewGap),
                         kReviewGap + (k / out.columns) * (out.tile.h + kReviewGap), out.tile.w, out.tile.h});
  }
  const int rows = (cards + out.columns - 1) / out.columns;
  out.contentHeight = kReviewGap + rows * (out.tile.h + kReviewGap);
  return out;
}

int ReviewFocusAfter(std::string_view key, int focus, int cards, int columns) {
  if (cards < 1) return focus;
  int next = focus;
  if (key == "ArrowLeft") next = focus - 1;
  if (key == "ArrowRight") next = focus + 1;
  if (key == "ArrowUp") next = focus - columns;
  if (key == "ArrowDown") next = focus + columns;
  if (key == "Home") next = 1;
  if (key == "End") next = cards;
  return next >= 1 && next <= cards ? next : focus;
}

}  // namespace numbario
