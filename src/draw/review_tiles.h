// The tiles of 「ふりかえり」: each card of the running deck small, its question over its answer.
#pragma once

#include <cstdint>
#include <span>

#include "draw/canvas.h"
#include "drills/drill_state.h"
#include "forms/review_form.h"

namespace numbario {

// The band around every tile's card, in pixels, filled dark on a marked tile: a thick frame, so that
// a mark shows without its colour.
inline constexpr std::int32_t kMarkedFrameWidth = 6;
// The frame of a tile with the keyboard focus, inside the tile's frame.
inline constexpr TColor kFocusColor = 0xD77800;  // a strong blue (TColor is 0x00BBGGRR)

// Card `card` of the deck of `s` as a w x h tile: inside a band of kMarkedFrameWidth, the question
// as its face draws it in the upper two thirds, the answer's text below; a marked tile's band is
// dark and its question carries the card's corner mark, an unmarked one has a thin grey frame.
// w and h are device pixels; `pixelRatio` device pixels a layout pixel widen the band and the frames.
void PaintReviewTile(const DrillState& s, std::int32_t card, bool marked, bool focused, Canvas& c, std::int32_t w,
                     std::int32_t h, double pixelRatio = 1.0);

// Every tile of `layout` on a canvas covering the scrolled area (layout.area.w x contentHeight),
// first the area's background; `marked[k - 1]` for card k, `focus` the tile with the focus (0: none).
// The layout is in layout pixels and the canvas in device pixels, `pixelRatio` of them a layout pixel
// (a screen's devicePixelRatio): each box is scaled and rounded edge by edge, so tiles stay apart.
void PaintReviewTiles(const DrillState& s, const ReviewLayout& layout, std::span<const bool> marked, std::int32_t focus,
                      Canvas& c, double pixelRatio = 1.0);

// A length of `layoutPixels` at `pixelRatio`, in whole device pixels.
std::int32_t DevicePixels(double layoutPixels, double pixelRatio);

}  // namespace numbario
