// ScaledLen's rounding, and DrawFitText's sizing and centring through a recording canvas.
#include <gtest/gtest.h>

#include "draw/fit_text.h"
#include "draw/scaled_len.h"
#include "drills/drill_state.h"
#include "support/recording_canvas.h"

namespace numbario {
namespace {

using testing::Op;
using testing::RecordingCanvas;

TEST(ScaledLen, RoundsTheExtendedProductHalfToEven) {
  EXPECT_EQ(ScaledLen(0.5f, 105), 52);
  EXPECT_EQ(ScaledLen(0.5f, 107), 54);
  const float s = ScaleRateFor(1000, 600);
  EXPECT_EQ(ScaledLen(s, 106), 131);
  EXPECT_EQ(ScaledLen(s, 150), 186);
  EXPECT_EQ(ScaledLen(s, 300), 372);
  EXPECT_EQ(ScaledLen(1.0f, 241), 241);
  EXPECT_EQ(ScaledLen(0.5f, -5), -2);
}

TEST(FillScreen, PaintsOneColourWithPenAndSolidBrush) {
  RecordingCanvas c;
  FillScreen(c, 0, 0, 775, 514, 0x00123456);
  ASSERT_EQ(c.ops.size(), 1u);
  const Op& op = c.ops[0];
  EXPECT_EQ(op.kind, Op::Rectangle);
  EXPECT_EQ(op.points, (std::vector<Point>{{0, 0}, {775, 514}}));
  EXPECT_EQ(op.pen, 0x00123456u);
  EXPECT_EQ(op.brush, 0x00123456u);
  EXPECT_EQ(op.brushStyle, BrushStyle::Solid);
}

// A measure where the width is known exactly: every cell is `perCell(h)` wide.
RecordingCanvas::Measure CellMeasure(double perCellOfHeight) {
  return [perCellOfHeight](std::string_view text, std::int32_t h, bool) {
    return static_cast<std::int32_t>(HalfWidthCells(text) * h * perCellOfHeight);
  };
}

TEST(DrawFitText, GrowsFromTwiceWidthPerCellToTheFirstHeightThatFills) {
  // At 0.45 of the height per cell, "おわり" (6 cells) reaches 775 at the first h with 2.7 h >= 775: 288.
  RecordingCanvas c(CellMeasure(0.45));
  DrawFitText(c, 775, 484, 0x0000FFFF, "おわり");
  const auto texts = c.OfKind(Op::Text);
  ASSERT_EQ(texts.size(), 1u);
  const Op& t = texts[0];
  EXPECT_EQ(t.fontHeight, 288);
  EXPECT_TRUE(t.bold);
  EXPECT_EQ(t.fontColor, 0x0000FFFFu);
  EXPECT_EQ(t.brushStyle, BrushStyle::Clear);
  const int tw = static_cast<int>(6 * 288 * 0.45);  // 777
  EXPECT_EQ(t.points[0], (Point{387 - tw / 2, 242 - 288 / 2}));
}

// Ink well inside the cell, whatever the text's width: the bound never binds.
InkBox InnerInk(std::string_view, std::int32_t h, bool) { return {h, h / 4, 2 * h, h / 2}; }

TEST(DrawFitText, KeepsTheStartingHeightWhenTheTextAlreadyFills) {
  RecordingCanvas c(CellMeasure(0.6), InnerInk);
  DrawFitText(c, 775, 484, 0, "  12  ");
  EXPECT_EQ(c.OfKind(Op::Text).at(0).fontHeight, 258);  // 2 x (775 div 6)
}

TEST(DrawFitText, CentresWithSeparatelyTruncatedHalves) {
  // Odd width and odd text width: X = (W div 2) - (TW div 2), Y = (H div 2) - (h div 2).
  RecordingCanvas c([](std::string_view, std::int32_t h, bool) { return h * 3 + 1; }, InnerInk);
  DrawFitText(c, 301, 201, 0, "7+8");  // 3 cells: start 200, width 601 >= 301
  const Op t = c.OfKind(Op::Text).at(0);
  EXPECT_EQ(t.fontHeight, 200);
  EXPECT_EQ(t.points[0], (Point{150 - 300, 100 - 100}));  // its cell wider than the surface: not clipped
}

TEST(DrawFitText, MeasuresInBoldFromTheStart) {
  // Bold text is wider; a measure in the regular face would stop one height later.
  RecordingCanvas c([](std::string_view text, std::int32_t h, bool bold) {
    return HalfWidthCells(text) * h / 2 - (bold ? 0 : 1);
  });
  c.SetFontBold(false);
  DrawFitText(c, 600, 400, 0, "8+5");  // 3 cells: start 400, bold width 600
  EXPECT_EQ(c.OfKind(Op::Text).at(0).fontHeight, 400);
}

TEST(DrawFitText, ZeroWidthSurfaceStartsAtZeroAndStops) {
  RecordingCanvas c;
  DrawFitText(c, 0, 0, 0, "おわり");
  const Op t = c.OfKind(Op::Text).at(0);
  EXPECT_EQ(t.fontHeight, 0);
  EXPECT_EQ(t.points[0], (Point{0, 0}));
}

TEST(DrawFitText, EmptyTextDrawsNothingAndEnds) {
  RecordingCanvas c;
  DrawFitText(c, 775, 484, 0, "");
  EXPECT_TRUE(c.OfKind(Op::Text).empty());
}

}  // namespace
}  // namespace numbario
