// The dot picture: where each dot lands at two scales, the colours and pen it uses, and how it renders.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "draw/dots.h"
#include "draw/faces.h"
#include "draw/japanese_font.h"
#include "draw/qpainter_canvas.h"
#include "support/recording_canvas.h"

namespace numbario {
namespace {

using testing::Op;
using testing::RecordingCanvas;

// Corner pair of one ellipse: the expected boxes and the recorded ones both become vectors of this
// type, so one EXPECT_EQ compares position, size, count and drawing order together.
struct Box {
  std::int32_t x1, y1, x2, y2;
  friend bool operator==(const Box&, const Box&) = default;
};

// gtest finds this through the namespace of Box, so a mismatch prints as (71,115)-(141,185)
// instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Box& b) {
  return os << "(" << b.x1 << "," << b.y1 << ")-(" << b.x2 << "," << b.y2 << ")";
}

// Pixel spans of the five columns and the two rows at one scale, worked out by hand.
struct Grid {
  // Becomes part of the generated test name, so only letters, digits and underscores fit here.
  const char* name;
  float scale;
  // Left and right edge of each column; rows holds top and bottom in the same way.
  std::int32_t columns[5][2];
  std::int32_t rows[2][2];
};

const Grid kGrids[] = {
    // x0 106, step 140, r 35, rows 150 and 300.
    {"Design", 1.0f, {{71, 141}, {211, 281}, {351, 421}, {491, 561}, {631, 701}}, {{115, 185}, {265, 335}}},
    // r is 17.5 -> 18 (even), so the dots are 36 wide, not 35: x0 53, step 70, rows 75 and 150.
    {"Half", 0.5f, {{35, 71}, {105, 141}, {175, 211}, {245, 281}, {315, 351}}, {{57, 93}, {132, 168}}},
    // 1000 x 600: x0 131, step 173.55 -> 174 before it is multiplied, r 43.39 -> 43, rows 186 and 372.
    {"Surface1000x600",
     ScaleRateFor(1000, 600),
     {{88, 174}, {262, 348}, {436, 522}, {610, 696}, {784, 870}},
     {{143, 229}, {329, 415}}},
};

struct CountCase {
  const char* name;
  std::int32_t count;
  int firstRow, secondRow;  // dots in each row, from the left
};

const CountCase kCounts[] = {
    {"OneDotAtTheLeftEnd", 1, 1, 0},
    {"FiveFillOneRow", 5, 5, 0},
    {"SixStartsTheSecondRowUnderTheFirstDot", 6, 5, 1},
    {"TenFillBothRows", 10, 5, 5},
};

void PrintTo(const Grid& g, std::ostream* os) { *os << g.name; }
void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

// Builds the boxes row by row from the left, the order in which the dots must be drawn. Six dots
// at Design scale give five boxes in the top row, then (71,265)-(141,335) under the first.
std::vector<Box> Expected(const Grid& g, const CountCase& c) {
  std::vector<Box> boxes;
  const int perRow[2] = {c.firstRow, c.secondRow};
  for (int row = 0; row < 2; ++row) {
    for (int col = 0; col < perRow[row]; ++col) {
      boxes.push_back({g.columns[col][0], g.rows[row][0], g.columns[col][1], g.rows[row][1]});
    }
  }
  return boxes;
}

std::vector<Box> Drawn(const RecordingCanvas& c) {
  std::vector<Box> boxes;
  for (const Op& op : c.ops) {
    // Any other kind of operation, such as a background fill, fails here, so the dots must be all
    // that is drawn.
    EXPECT_EQ(op.kind, Op::Ellipse);
    boxes.push_back({op.points[0].x, op.points[0].y, op.points[1].x, op.points[1].y});
  }
  return boxes;
}

class DotPlaces : public ::testing::TestWithParam<std::tuple<Grid, CountCase>> {};

TEST_P(DotPlaces, EachLengthScaledOnItsOwn) {
  const auto& [grid, count] = GetParam();
  RecordingCanvas c;
  // The surface stays 775 x 484 for every grid; only the scale argument changes the expected
  // places.
  DrawDots(c, 775, 484, count.count, grid.scale, clAqua);
  EXPECT_EQ(Drawn(c), Expected(grid, count));
}

// Three grids by four counts give twelve tests, with names such as Design_FiveFillOneRow.
INSTANTIATE_TEST_SUITE_P(, DotPlaces, ::testing::Combine(::testing::ValuesIn(kGrids), ::testing::ValuesIn(kCounts)),
                         [](const auto& p) {
                           return std::string(std::get<0>(p.param).name) + "_" + std::get<1>(p.param).name;
                         });

TEST(DrawDots, SolidInOneColourWithThePenWidthTheCanvasHas) {
  RecordingCanvas c;
  // Starting from Clear means that a Solid brush in the recording can only have been set by
  // DrawDots, while the width of 4 has to come through unchanged.
  c.SetBrushStyle(BrushStyle::Clear);
  c.SetPenWidth(4);
  DrawDots(c, 775, 484, 7, 1.0f, 0x00123456);
  ASSERT_EQ(c.ops.size(), 7u);
  for (const Op& op : c.ops) {
    EXPECT_EQ(op.brushStyle, BrushStyle::Solid);
    EXPECT_EQ(op.brush, 0x00123456u);
    EXPECT_EQ(op.pen, 0x00123456u);
    EXPECT_EQ(op.penWidth, 4);
  }
}

TEST(DrawDots, TheSurfaceSizeDoesNotMoveThePicture) {
  RecordingCanvas small, large;
  // At 0.75 the first dot starts near x = 54, already outside this surface, yet it must still be
  // recorded.
  DrawDots(small, 10, 10, 8, 0.75f, clAqua);
  DrawDots(large, 3000, 2000, 8, 0.75f, clAqua);
  EXPECT_EQ(Drawn(small), Drawn(large));
}

// A deck of one card, with QuestIndex on it. QuestOrder is filled from index 1, and an index
// beyond QuestNum would mean the end card.
DrillState NumbersCard(std::int32_t n, std::int32_t answerShown) {
  DrillState s;
  SetColorDefaults(s);
  s.CardKind = kNumbersKind;
  s.QuestNum = 1;
  s.QuestIndex = 1;
  s.QuestOrder[1] = n;
  s.AnswerShown = answerShown;
  return s;
}

TEST(ShowCardNum, QuestionIsOnlyDotsAnswerOnlyTheNumber) {
  RecordingCanvas question;
  ShowCardNum(NumbersCard(10, 0), question, 775, 514);
  EXPECT_EQ(question.OfKind(Op::Ellipse).size(), 10u);
  EXPECT_TRUE(question.OfKind(Op::Text).empty());

  RecordingCanvas answer;
  ShowCardNum(NumbersCard(10, 1), answer, 775, 514);
  EXPECT_TRUE(answer.OfKind(Op::Ellipse).empty());
  const std::vector<Op> texts = answer.OfKind(Op::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "  10  ");
  EXPECT_EQ(texts[0].fontColor, clLime);
}

// Painted for real: every dot is a disc as wide as it is high, and the gaps between dots are equal.
TEST(DrawDots, RendersRoundEvenlySpacedDiscs) {
  for (const auto& size : {std::pair{775, 484}, std::pair{1000, 600}, std::pair{500, 242}}) {
    const int w = size.first;
    const int h = size.second;
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
      // The painter lives only in this block, so it has finished with the image before the pixels
      // are read.
      QPainter painter(&image);
      CellFonts fonts(JapaneseGothicFamily());
      QPainterCanvas canvas(painter, fonts);
      DrawDots(canvas, w, h, 10, ScaleRateFor(w, h), clAqua);
    }
    // Aqua on black: a blended edge pixel counts as lit once it is about half aqua.
    auto lit = [&](int x, int y) { return qGreen(image.pixel(x, y)) > 127 && qBlue(image.pixel(x, y)) > 127; };
    // Runs of lit pixels along one line: (first, last) of each.
    auto runs = [&](bool horizontal, int at) {
      std::vector<std::pair<int, int>> out;
      const int length = horizontal ? w : h;
      for (int i = 0; i < length; ++i) {
        if (!(horizontal ? lit(i, at) : lit(at, i))) continue;
        // A lit pixel next to the last one extends its run; otherwise a new run starts. Lit pixels
        // 3, 4 and 7 give (3,4) and (7,7).
        if (!out.empty() && out.back().second == i - 1) {
          out.back().second = i;
        } else {
          out.push_back({i, i});
        }
      }
      return out;
    };
    const float rate = ScaleRateFor(w, h);
    // Truncation may put this line one pixel off the centre of the row (185 instead of 186 at 1000
    // x 600), which hardly shortens the chord of a disc.
    const auto across = runs(true, static_cast<int>(150 * rate));
    ASSERT_EQ(across.size(), 5u) << w << "x" << h;
    // Scans down through the middle of the first disc; ten dots fill both rows, so two runs are
    // due.
    const auto down = runs(false, (across[0].first + across[0].second) / 2);
    ASSERT_EQ(down.size(), 2u) << w << "x" << h;
    const int diameter = across[0].second - across[0].first;
    EXPECT_NEAR(down[0].second - down[0].first, diameter, 1) << w << "x" << h;
    for (std::size_t k = 1; k < across.size(); ++k) {
      EXPECT_EQ(across[k].second - across[k].first, diameter) << w << "x" << h;
      // Holds because the step is rounded before it is multiplied. Rounding each offset at 1000 x
      // 600 would give 174, 347, 521 and 694, with gaps alternating between 174 and 173.
      EXPECT_EQ(across[k].first - across[k - 1].first, across[1].first - across[0].first) << w << "x" << h;
    }
  }
}

}  // namespace
}  // namespace numbario
