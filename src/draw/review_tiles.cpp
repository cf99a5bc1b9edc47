// Drawing the review window's tiles through Canvas.
#include "draw/review_tiles.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "draw/faces.h"
#include "draw/fit_text.h"
#include "draw/shifted_canvas.h"
#include "drills/drills.h"

namespace numbario {

namespace {

// Paints a grid of card tiles, each with its question above its answer. The grid painter clears
// the area, turns each layout box into device pixels and hands the tile painter a canvas shifted
// to that box, so a tile is drawn from its own (0, 0). Within a tile the order matters:
// background, question, answer, dividing line, outer frame, then the focus frame over the faces.
constexpr TColor kAreaBackground = 0xF0F0F0;
constexpr TColor kTileFrame = 0x808080;
constexpr TColor kMarkedFrame = 0x202020;  // dark on the light area, whatever the card's colours

void Frame(Canvas& c, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, TColor color,
           std::int32_t width) {
  c.SetPenColor(color);
  c.SetBrushColor(color);
  c.SetBrushStyle(BrushStyle::Solid);
  // A wider pen left from earlier drawing could push the bars past their box.
  c.SetPenWidth(1);
  // Four filled bars, so that the frame's width is exact whatever the canvas does with wide pens.
  c.Rectangle(x1, y1, x2, y1 + width);
  c.Rectangle(x1, y2 - width, x2, y2);
  c.Rectangle(x1, y1, x1 + width, y2);
  c.Rectangle(x2 - width, y1, x2, y2);
}

}  // namespace

// Halves round away from zero: 3 at ratio 1.5 gives 5. A ratio of 0 or less counts as 1.
std::int32_t DevicePixels(double layoutPixels, double pixelRatio) {
  return static_cast<std::int32_t>(std::lround(layoutPixels * (pixelRatio > 0 ? pixelRatio : 1.0)));
}

void PaintReviewTile(const DrillState& s, std::int32_t card, bool marked, bool focused, Canvas& c, std::int32_t w,
                     std::int32_t h, double pixelRatio) {
  const DrillRow* drill = DrillOf(s.CardKind);
  const std::int32_t m = DevicePixels(kMarkedFrameWidth, pixelRatio);  // the band, dark when it is marked
  const std::int32_t thin = std::max(1, DevicePixels(1, pixelRatio));
  // Below four bands a side the tile stays untouched, background included.
  if (!drill || w < 4 * m || h < 4 * m) return;
  // Also wipes the band, so a dark frame from an earlier painting goes when the card is unmarked.
  FillScreen(c, 0, 0, w, h, kAreaBackground);
  const std::int32_t cw = w - 2 * m;
  const std::int32_t ch = h - 2 * m;
  const std::int32_t questionH = ch * 2 / 3;
  ShiftedCanvas face(c, {m, m});
  CardFace question(s.CardKind, card, FaceSide::Question);
  question.marked = marked;
  PaintCard(s, question, face, cw, questionH);
  ShiftedCanvas below(c, {m, m + questionH});
  // The answer takes what the division left: ch = 100 splits into 66 and 34, with no gap. The fill
  // spans the full width because the text below uses only the middle three quarters.
  FillScreen(below, 0, 0, cw, ch - questionH, s.*drill->background);
  if (const std::optional<CardTexts> texts = drill->texts(s, card)) {
    ShiftedCanvas inset(c, {m + cw / 8, m + questionH});
    DrawFitText(inset, cw - cw / 4, ch - questionH, s.KColor, texts->answer);
  }
  // The question's and the answer's parts apart, the frame around them.
  c.SetPenColor(kTileFrame);
  c.SetPenWidth(thin);
  c.MoveTo(m, m + questionH);
  c.LineTo(m + cw, m + questionH);
  if (marked) {
    Frame(c, 0, 0, w, h, kMarkedFrame, m);
  } else {
    Frame(c, m - thin, m - thin, w - m + thin, h - m + thin, kTileFrame, thin);
  }
  const std::int32_t inset = m + DevicePixels(2, pixelRatio);
  if (focused) Frame(c, inset, inset, w - inset, h - inset, kFocusColor, DevicePixels(3, pixelRatio));
}

void PaintReviewTiles(const DrillState& s, const ReviewLayout& layout, std::span<const bool> marked, std::int32_t focus,
                      Canvas& c, double pixelRatio) {
  FillScreen(c, 0, 0, DevicePixels(layout.area.w, pixelRatio), DevicePixels(layout.contentHeight, pixelRatio),
             kAreaBackground);
  for (std::size_t i = 0; i < layout.tiles.size(); ++i) {
    const Box& t = layout.tiles[i];
    const std::int32_t x = DevicePixels(t.x, pixelRatio);
    const std::int32_t y = DevicePixels(t.y, pixelRatio);
    ShiftedCanvas tile(c, {x, y});
    const auto card = static_cast<std::int32_t>(i + 1);
    // Edges are rounded, not sizes, so adjoining boxes neither overlap nor gap: x = 1, w = 1 at
    // ratio 1.5 runs from 2 to 3. Cards count from 1, and one beyond the end of `marked` is
    // unmarked.
    PaintReviewTile(s, card, i < marked.size() && marked[i], card == focus, tile,
                    DevicePixels(t.x + t.w, pixelRatio) - x, DevicePixels(t.y + t.h, pixelRatio) - y, pixelRatio);
  }
}

}  // namespace numbario
