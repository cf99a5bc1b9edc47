// The clock face: exact coordinates on recorded surfaces, and the real painter's pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <limits>
#include <string>
#include <vector>

#include "draw/clock_face.h"
#include "draw/faces.h"
#include "draw/japanese_font.h"
#include "draw/qpainter_canvas.h"
#include "drills/clock_drill.h"
#include "support/recording_canvas.h"

namespace numbario {
namespace {

using testing::Op;
using testing::RecordingCanvas;

// One running clock card at hour:minute, with colours that differ from each other.
DrillState OneCard(std::int32_t hour, std::int32_t minute, std::int32_t answerShown = 0) {
  DrillState s;
  // The defaults come first, as they would overwrite the colours set below. Cards count from 1, so
  // QuestNum, QuestIndex and the filled slot of QuestList must agree.
  SetColorDefaults(s);
  s.CardKind = kClockKind;
  s.QuestNum = 1;
  s.QuestIndex = 1;
  s.AnswerShown = answerShown;
  s.QuestList[1] = {hour, minute, 0};
  // The tests below expect LHColor on the minute hand and SHColor on the hour hand; distinct
  // colours make a swap fail.
  s.LHColor = RGBColor(220, 0, 0);
  s.SHColor = RGBColor(0, 0, 230);
  s.ClkMojiColor = RGBColor(0, 120, 0);
  s.ClkWakuColor = RGBColor(90, 60, 30);
  s.ClkBoardColor = RGBColor(250, 240, 200);
  s.ClkScreenColor = RGBColor(0, 64, 64);
  s.BColor = RGBColor(1, 2, 3);
  s.KColor = RGBColor(255, 255, 0);
  return s;
}

RecordingCanvas Record(std::int32_t w, std::int32_t h, std::int32_t hour, std::int32_t minute) {
  RecordingCanvas c;
  ShowClock(OneCard(hour, minute), c, w, h);
  return c;
}

std::vector<Point> Box(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  return {{x1, y1}, {x2, y2}};
}

TEST(ClockFace, DialTicksAndCapAtDesignSize) {
  const DrillState s = OneCard(3, 0);
  const RecordingCanvas c = Record(775, 484, 3, 0);
  const auto ellipses = c.OfKind(Op::Ellipse);
  ASSERT_EQ(ellipses.size(), 3u);
  // The centre is (775 div 2, 484 div 2) = (387, 242) and the radius (484 - 2) div 2 = 241, so the
  // box runs from 387 - 241 = 146 to 628 and from 1 to 483. The inner ring lies 5 px further in,
  // and the cap has radius 6.
  EXPECT_EQ(ellipses[0].points, Box(146, 1, 628, 483));
  EXPECT_EQ(ellipses[1].points, Box(151, 6, 623, 478));
  EXPECT_EQ(ellipses[2].points, Box(381, 236, 393, 248));
  for (int i : {0, 1}) {
    EXPECT_EQ(ellipses[i].pen, s.ClkWakuColor);
    EXPECT_EQ(ellipses[i].penWidth, 2);
    EXPECT_EQ(ellipses[i].brush, s.ClkBoardColor);
    EXPECT_EQ(ellipses[i].brushStyle, BrushStyle::Solid);
  }
  EXPECT_EQ(ellipses[2].pen, clBlack);
  EXPECT_EQ(ellipses[2].brush, clWhite);
  EXPECT_EQ(ellipses[2].brushStyle, BrushStyle::Solid);

  const auto ticks = c.OfKind(Op::Line);
  ASSERT_EQ(ticks.size(), 60u);
  for (std::size_t i = 1; i <= 60; ++i) {
    EXPECT_EQ(ticks[i - 1].penWidth, i % 5 == 0 ? 4 : 2) << "tick " << i;
    EXPECT_EQ(ticks[i - 1].pen, s.ClkWakuColor) << "tick " << i;
  }
  // Ticks run from the inner ring to the outer, 6 degrees apart, clockwise from just after 3
  // o'clock. Tick 1 ends at 387 + 241 cos 6 = 627 and 242 + 241 sin 6 = 267; tick 45 stands at 12
  // o'clock.
  EXPECT_EQ(ticks[0].points, (std::vector<Point>{{622, 267}, {627, 267}}));
  EXPECT_EQ(ticks[44].points, (std::vector<Point>{{387, 6}, {387, 1}}));
}

TEST(ClockFace, LengthsFollowTheScale) {
  // The scale is the smaller of 1000 / 775 and 700 / 484, about 1.29. Design lengths are
  // multiplied by it and rounded: the ring gap goes from 5 to 6, the cap's radius from 6 to 8, the
  // pens from 2 to 3 and 4 to 5, and the font from 60 to 77.
  const RecordingCanvas c = Record(1000, 700, 9, 20);
  const auto ellipses = c.OfKind(Op::Ellipse);
  ASSERT_EQ(ellipses.size(), 3u);
  EXPECT_EQ(ellipses[0].points, Box(151, 1, 849, 699));
  EXPECT_EQ(ellipses[1].points, Box(157, 7, 843, 693));
  EXPECT_EQ(ellipses[2].points, Box(492, 342, 508, 358));
  EXPECT_EQ(ellipses[0].penWidth, 3);
  EXPECT_EQ(ellipses[2].penWidth, 3);
  const auto ticks = c.OfKind(Op::Line);
  ASSERT_EQ(ticks.size(), 60u);
  EXPECT_EQ(ticks[4].penWidth, 5);
  EXPECT_EQ(ticks[5].penWidth, 3);
  EXPECT_EQ(c.OfKind(Op::Text).at(0).fontHeight, 77);
}

// Where a surface puts the clock: centre (W div 2, H div 2), radius (min(W, H) - 2) div 2.
TEST(ClockFace, DialFollowsTheSurface) {
  struct Row {
    const char* name;
    std::int32_t w, h;
    std::vector<Point> dial;
  };
  // The height limits the first two dials and the width the third, where 299 div 2 rounds down to
  // 149 around a centre of 150, giving 1 to 299.
  const Row rows[] = {
      {"design size", 775, 484, Box(146, 1, 628, 483)},
      {"wide and low", 800, 300, Box(251, 1, 549, 299)},
      {"narrow and odd width", 301, 500, Box(1, 101, 299, 399)},
  };
  for (const Row& row : rows) {
    const RecordingCanvas c = Record(row.w, row.h, 3, 0);
    ASSERT_FALSE(c.ops.empty()) << row.name;
    EXPECT_EQ(c.ops[0].kind, Op::Rectangle) << row.name;
    EXPECT_EQ(c.ops[0].brush, OneCard(3, 0).ClkScreenColor) << row.name;
    EXPECT_EQ(c.OfKind(Op::Ellipse).at(0).points, row.dial) << row.name;
  }
}

TEST(ClockFace, HandPolygons) {
  struct Row {
    const char* name;
    std::int32_t w, h, hour, minute;
    std::vector<Point> hourHand, minuteHand;
  };
  // Each hand is listed as centre, side, tip, side. The hour hand's angle, clockwise from 3
  // o'clock, is hour x 30 - 90 + minute div 2: 12:30 gives 360 - 90 + 15 = 285 and 10:45 gives 300
  // - 90 + 22 = 232.
  const Row rows[] = {
      {"3:00, hour at 360", 775, 484, 3, 0,
       {{387, 242}, {420, 221}, {542, 242}, {420, 263}},
       {{387, 242}, {370, 207}, {387, 38}, {404, 207}}},
      {"12:30, hour at 285", 775, 484, 12, 30,
       {{387, 242}, {376, 205}, {427, 92}, {415, 216}},
       {{387, 242}, {404, 277}, {387, 446}, {370, 277}}},
      {"10:45, hour at 232", 775, 484, 10, 45,
       {{387, 242}, {351, 229}, {291, 120}, {383, 203}},
       {{387, 242}, {352, 259}, {183, 242}, {352, 225}}},
      {"9:20 on a larger surface", 1000, 700, 9, 20,
       {{500, 350}, {448, 371}, {277, 311}, {458, 312}},
       {{500, 350}, {556, 354}, {757, 498}, {532, 397}}},
  };
  for (const Row& row : rows) {
    const DrillState s = OneCard(row.hour, row.minute);
    const RecordingCanvas c = Record(row.w, row.h, row.hour, row.minute);
    const auto hands = c.OfKind(Op::Polygon);
    ASSERT_EQ(hands.size(), 2u) << row.name;
    // The hour hand is drawn first, so the minute hand lies over it where they cross.
    EXPECT_EQ(hands[0].points, row.hourHand) << row.name;
    EXPECT_EQ(hands[0].brush, s.SHColor) << row.name;
    EXPECT_EQ(hands[1].points, row.minuteHand) << row.name;
    EXPECT_EQ(hands[1].brush, s.LHColor) << row.name;
    for (const Op& hand : hands) {
      EXPECT_EQ(hand.pen, clBlack) << row.name;
      EXPECT_EQ(hand.penWidth, row.w == 775 ? 2 : 3) << row.name;
      EXPECT_EQ(hand.brushStyle, BrushStyle::Solid) << row.name;
    }
    // The cap comes last, over both hands.
    EXPECT_EQ(c.ops.back().kind, Op::Ellipse) << row.name;
  }
}

// The tips of both hands at 775 x 484 (hour tip 155.33 px, minute tip 203.875 px from (387, 242)).
TEST(ClockFace, AngleRules) {
  struct Row {
    const char* name;
    std::int32_t hour, minute;
    Point hourTip, minuteTip;
  };
  // Hours 1 to 3 and minute 15 count one turn further on: 1:00 gives 13 x 30 - 90 = 300, and
  // minute 15 gives 75 x 6 - 90 = 360. Minute 16 needs no extra turn, as 16 x 6 - 90 = 6.
  const Row rows[] = {
      {"hour 1 counts as 13: 300", 1, 0, {465, 107}, {387, 38}},
      {"hour 2 counts as 14: 330", 2, 0, {522, 164}, {387, 38}},
      {"hour 3 counts as 15: 360", 3, 0, {542, 242}, {387, 38}},
      {"hour 12: 270", 12, 0, {387, 87}, {387, 38}},
      {"hour 0 is drawn like 12", 0, 0, {387, 87}, {387, 38}},
      {"hour 6: 90", 6, 0, {387, 397}, {387, 38}},
      {"12:57 takes 57 div 2: 298", 12, 57, {460, 105}, {324, 48}},
      {"12:58 takes 58 div 2: 299", 12, 58, {462, 106}, {345, 43}},
      {"12:59 rounds down like 12:58: 299", 12, 59, {462, 106}, {366, 39}},
      {"minute 15 counts as 75: 360", 6, 15, {368, 396}, {591, 242}},
      {"minute 16: 6", 6, 16, {365, 396}, {590, 263}},
      {"minute 30: 90", 6, 30, {347, 392}, {387, 446}},
  };
  for (const Row& row : rows) {
    const auto hands = Record(775, 484, row.hour, row.minute).OfKind(Op::Polygon);
    ASSERT_EQ(hands.size(), 2u) << row.name;
    // Point 2 is the tip. 12:58 and 12:59 share the hour tip (462, 106), since minute div 2 is 29
    // for both, while their minute tips differ.
    EXPECT_EQ(hands[0].points[2], row.hourTip) << row.name;
    EXPECT_EQ(hands[1].points[2], row.minuteTip) << row.name;
  }
}

// Widths that catch a numeral placed by its own width or by a rounded division: "1" is 31 and
// "11" 54 pixels, everything else far off. At 1280 x 720 the font is 89 high (89 div 6 = 14 but
// 4 x 89 div 6 = 59), the anchors are 346 px out, and the card before left the font bold.
TEST(ClockFace, NumeralsHangFromTheirAnchorsInTheRegularFace) {
  std::vector<std::string> measured;
  RecordingCanvas c([&measured](std::string_view text, std::int32_t, bool) {
    measured.emplace_back(text);
    return text == "1" ? 31 : text == "11" ? 54 : 999;
  });
  c.SetFontBold(true);
  const DrillState s = OneCard(3, 0);
  ShowClock(s, c, 1280, 720);

  struct Row {
    const char* text;
    Point at;
  };
  // Each numeral is shifted from its anchor by a share of the font height and of the width of "1"
  // or "11". The anchor of "1" is (813, 60): 813 - 31 = 782 and 60 - 89 div 6 = 46. That of "4" is
  // (940, 533): 940 - 31 = 909 and 533 - 59 = 474. "11" moves left by 54 div 4 = 13 and "12" by 54
  // div 2 = 27.
  const Row rows[] = {
      {"1", {782, 46}},  {"2", {909, 158}},  {"3", {955, 316}},  {"4", {909, 474}},
      {"5", {782, 586}}, {"6", {625, 617}},  {"9", {294, 316}},  {"8", {340, 474}},
      {"7", {467, 586}}, {"11", {454, 46}},  {"10", {340, 158}}, {"12", {613, 14}},
  };
  // Texts are compared by index, so the rows stand in drawing order: 1 to 6, then 9, 8, 7, 11, 10,
  // 12.
  const auto texts = c.OfKind(Op::Text);
  ASSERT_EQ(texts.size(), std::size(rows));
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(texts[i].text, rows[i].text) << i;
    EXPECT_EQ(texts[i].points.at(0), rows[i].at) << rows[i].text;
    EXPECT_FALSE(texts[i].bold) << rows[i].text;
    EXPECT_EQ(texts[i].fontHeight, 89) << rows[i].text;
    EXPECT_EQ(texts[i].fontColor, s.ClkMojiColor) << rows[i].text;
    // A solid brush would paint a box behind each numeral, over the dial.
    EXPECT_EQ(texts[i].brushStyle, BrushStyle::Clear) << rows[i].text;
  }
  // Two measurements serve all twelve numerals, each made once and in this order.
  EXPECT_EQ(measured, (std::vector<std::string>{"1", "11"}));
}

// The anchors at 12, 3, 6 and 9 o'clock on the design surface, seen through their numerals
// (default measure: 30 px per digit, font 60).
TEST(ClockFace, AnchorsAtTheQuarters) {
  const auto texts = Record(775, 484, 3, 0).OfKind(Op::Text);
  ASSERT_EQ(texts.size(), 12u);
  EXPECT_EQ(texts[11].points.at(0), (Point{387 - 30, 10}));   // "12": A45 = (387, 10)
  EXPECT_EQ(texts[2].points.at(0), (Point{619 - 30, 212}));   // "3": A60 = (619, 242)
  EXPECT_EQ(texts[5].points.at(0), (Point{387 - 15, 414}));   // "6": A15 = (387, 474)
  // Index 6 holds "9" because of the drawing order. This numeral starts right at its anchor's x
  // and only moves up by half the font height, 242 - 30 = 212.
  EXPECT_EQ(texts[6].points.at(0), (Point{155, 212}));        // "9": A30 = (155, 242)
}

TEST(ClockFace, AnswerIsTheTimeInWordsOnTheScreenColour) {
  const DrillState s = OneCard(7, 45, 1);
  RecordingCanvas c;
  ShowClock(s, c, 775, 484);
  // The answer side is the screen fill and one text; none of the clock's shapes may be drawn.
  ASSERT_EQ(c.ops.size(), 2u);
  EXPECT_EQ(c.ops[0].brush, s.ClkScreenColor);
  EXPECT_EQ(c.ops[1].text, "7じ45ふん");
  EXPECT_EQ(c.ops[1].fontColor, s.KColor);
}

// Surfaces from nothing to the largest the coordinates allow: every part is drawn, and on the
// huge ones the hands stay inside the dial.
TEST(ClockFace, TinyAndHugeSurfaces) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  struct Row {
    const char* name;
    std::int32_t w, h;
  };
  // At 0 x 0 the radius (0 - 2) div 2 is -1, and at the largest size a sum such as w + h passes
  // the 32-bit range; neither may make a part go missing.
  const Row rows[] = {
      {"empty", 0, 0},           {"one pixel", 1, 1},          {"three pixels", 3, 3},
      {"a thin strip", 3, 900},  {"a million", 1000000, 1000000}, {"the largest", kMax, kMax},
  };
  for (const Row& row : rows) {
    for (std::int32_t hour : {3, 12}) {
      const RecordingCanvas c = Record(row.w, row.h, hour, 45);
      EXPECT_EQ(c.OfKind(Op::Ellipse).size(), 3u) << row.name;
      EXPECT_EQ(c.OfKind(Op::Line).size(), 60u) << row.name;
      EXPECT_EQ(c.OfKind(Op::Text).size(), 12u) << row.name;
      const auto hands = c.OfKind(Op::Polygon);
      ASSERT_EQ(hands.size(), 2u) << row.name;
      // Tiny dials leave no room between hands and rim, so only the two huge rows go on to the
      // inside check.
      if (row.w < 1000) continue;
      const auto dial = c.OfKind(Op::Ellipse)[0].points;
      for (const Op& hand : hands) {
        for (const Point& p : hand.points) {
          EXPECT_TRUE(p.x > dial[0].x && p.x < dial[1].x && p.y > dial[0].y && p.y < dial[1].y) << row.name;
        }
      }
    }
  }
}

class PaintedClock : public ::testing::Test {
 protected:
  QImage Paint(const DrillState& s, int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    // An unpainted pixel stays magenta, a colour OneCard doesn't set, so a gap in the painting
    // can't pass for part of the card.
    img.fill(Qt::magenta);
    QPainter p(&img);
    QPainterCanvas c(p, fonts);
    ShowClock(s, c, w, h);
    return img;
  }
  static QPoint Pixel(double x, double y) { return QPoint(static_cast<int>(x), static_cast<int>(y)); }
  CellFonts fonts{JapaneseGothicFamily()};
};

// Half the design size, 10:10: the hour hand points between 7 and 8 o'clock, the minute hand at 2.
TEST_F(PaintedClock, HandsDialAndCapWhereTheShapesSay) {
  const DrillState s = OneCard(10, 10);
  const int w = 388, h = 242;
  RecordingCanvas recorded;
  ShowClock(s, recorded, w, h);
  // The recording supplies the polygons at this size, from which the points to sample in the
  // painted image are worked out. The hour hand's angle is 300 - 90 + 5 = 215, just past the 10 on
  // the dial.
  const auto hands = recorded.OfKind(Op::Polygon);
  ASSERT_EQ(hands.size(), 2u);
  const QImage img = Paint(s, w, h);

  // A point on each hand's axis, a third of the way from the middle of its side points to its tip.
  const TColor fills[] = {s.SHColor, s.LHColor};
  for (std::size_t i = 0; i < 2; ++i) {
    const auto& pt = hands[i].points;
    const double mx = (pt[1].x + pt[3].x) / 2.0, my = (pt[1].y + pt[3].y) / 2.0;
    const QPoint inside = Pixel(mx + (pt[2].x - mx) / 3.0, my + (pt[2].y - my) / 3.0);
    EXPECT_EQ(img.pixelColor(inside), ToQColor(fills[i])) << "hand " << i;
  }
  // This gives centre (194, 121) and radius 120, so the dial's top edge is at 1 and the last check
  // reads row 2, within the tick.
  const int cx = w / 2, cy = h / 2, r = (h - 2) / 2;
  EXPECT_EQ(img.pixelColor(cx, cy), QColor(Qt::white));                       // the cap
  EXPECT_EQ(img.pixelColor(cx, cy + r / 2), ToQColor(s.ClkBoardColor));        // towards 6, uncovered
  EXPECT_EQ(img.pixelColor(cx - 20, cy - 60), ToQColor(s.ClkBoardColor));     // towards 12, below "11"
  EXPECT_EQ(img.pixelColor(2, 2), ToQColor(s.ClkScreenColor));                 // outside the dial
  EXPECT_EQ(img.pixelColor(cx, cy - r + 1), ToQColor(s.ClkWakuColor));        // the tick at 12
}

TEST_F(PaintedClock, TinyAndLargeImages) {
  const DrillState s = OneCard(12, 30);
  // At these sizes painting only has to run to its end; no pixel is checked.
  for (const QSize size : {QSize(1, 1), QSize(3, 3), QSize(2, 40)}) {
    const QImage img = Paint(s, size.width(), size.height());
    EXPECT_FALSE(img.isNull()) << size.width() << "x" << size.height();
  }
  const QImage big = Paint(s, 3840, 2160);
  // The centre (1920, 1080) lies under the cap. At 12:30 the hands point just right of 12 and
  // straight down, so the two points after it, to the left and to the lower right, are bare board
  // well within the radius of 1079.
  EXPECT_EQ(big.pixelColor(1920, 1080), QColor(Qt::white));
  EXPECT_EQ(big.pixelColor(1920 - 300, 1080), ToQColor(s.ClkBoardColor));
  EXPECT_EQ(big.pixelColor(1920 + 300, 1080 + 300), ToQColor(s.ClkBoardColor));
}

}  // namespace
}  // namespace numbario
