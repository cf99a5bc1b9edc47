// The face frame's end card and background, recorded and rendered through the real painter.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <string>

#include "draw/faces.h"
#include "draw/fit_text.h"
#include "draw/japanese_font.h"
#include "draw/qpainter_canvas.h"
#include "drills/drills.h"
#include "support/recording_canvas.h"

namespace numbario {
namespace {

using testing::Op;
using testing::RecordingCanvas;

DrillState EndOfDeck(std::int32_t kind) {
  DrillState s;
  SetColorDefaults(s);
  s.CardKind = kind;
  s.QuestNum = 3;
  s.QuestIndex = 4;
  s.BColor = 0x00102030;
  s.ClkScreenColor = 0x00405060;
  return s;
}

TEST(EndCard, IsMColorOkawariOnTheDrillsBackground) {
  for (std::int32_t kind = kNumbersKind; kind <= kDivideKind; ++kind) {
    const DrillState s = EndOfDeck(kind);
    RecordingCanvas c;
    PaintCard(s, c, 775, 514);
    ASSERT_EQ(c.ops.size(), 2u) << kind;
    EXPECT_EQ(c.ops[0].kind, Op::Rectangle);
    EXPECT_EQ(c.ops[0].brush, kind == kClockKind ? 0x00405060u : 0x00102030u) << kind;
    EXPECT_EQ(c.ops[1].text, "おわり");
    EXPECT_EQ(c.ops[1].fontColor, s.MColor);
  }
}

TEST(EndCard, NoDrillDrawsNothing) {
  DrillState s = EndOfDeck(kNoDrill);
  RecordingCanvas c;
  PaintCard(s, c, 775, 514);
  s.CardKind = static_cast<std::int32_t>(Drills().size()) + 1;
  PaintCard(s, c, 775, 514);
  EXPECT_TRUE(c.ops.empty());
}

TEST(CellFonts, EveryCellHeightIsTheHeightDrawn) {
  CellFonts fonts(JapaneseGothicFamily());
  QImage img(10, 10, QImage::Format_RGB32);
  QPainter p(&img);
  QPainterCanvas c(p, fonts);
  // A text's width grows in proportion to its cell height; whole pixel sizes alone would give
  // two neighbouring heights one width and miss the proportion by several pixels.
  const std::string text = "おわりおわり12+3";
  c.SetFontBold(true);
  c.SetFontHeight(400);
  const double perPixel = c.TextWidth(text) / 400.0;
  std::int32_t previous = 0;
  for (int h = 1; h <= 400; ++h) {
    for (const bool bold : {false, true}) {
      EXPECT_NEAR(fonts.sized(h, bold).cell(), h, 1e-9) << h << (bold ? " bold" : "");
    }
    c.SetFontHeight(h);
    EXPECT_EQ(c.FontHeight(), h);
    const std::int32_t w = c.TextWidth(text);
    EXPECT_GT(w, previous) << h;
    EXPECT_NEAR(w, perPixel * h, 1.0) << h;
    previous = w;
  }
}

// Through the real painter: the ink of a full-width bar is as tall as the cell height says, also
// between the whole pixel sizes the face has (ink height measured to a fraction of a pixel).
TEST(CellFonts, InkFollowsTheCellHeight) {
  CellFonts fonts(JapaneseGothicFamily());
  const auto inkHeight = [&fonts](int h) {
    QImage img(2 * h, 2 * h, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
      QPainter p(&img);
      QPainterCanvas c(p, fonts);
      c.SetFontHeight(h);
      c.SetFontColor(clBlack);
      c.SetBrushStyle(BrushStyle::Clear);
      c.TextOut(0, 0, "｜");
    }
    double rows = 0;
    for (int y = 0; y < img.height(); ++y) {
      int darkest = 0;
      for (int x = 0; x < img.width(); ++x) darkest = std::max(darkest, 255 - qGray(img.pixel(x, y)));
      rows += darkest / 255.0;
    }
    return rows;
  };
  const double perPixel = inkHeight(200) / 200.0;
  ASSERT_GT(perPixel, 0.5);
  for (int h = 70; h <= 110; ++h) EXPECT_NEAR(inkHeight(h), perPixel * h, 0.25) << h;
}

TEST(EndCard, RendersCentredYellowTextOnBlack) {
  QImage img(775, 514, QImage::Format_RGB32);
  img.fill(Qt::white);
  DrillState s = EndOfDeck(kAddKind);
  s.BColor = clBlack;
  {
    QPainter p(&img);
    CellFonts fonts(JapaneseGothicFamily());
    QPainterCanvas c(p, fonts);
    PaintCard(s, c, img.width(), img.height());
  }
  // Corners are background; the text's yellow covers a band around the middle, left and right.
  EXPECT_EQ(img.pixelColor(0, 0), QColor(Qt::black));
  EXPECT_EQ(img.pixelColor(774, 513), QColor(Qt::black));
  int yellowLeft = 0, yellowRight = 0;
  for (int y = 180; y < 340; ++y) {
    for (int x = 0; x < 775; ++x) {
      if (img.pixelColor(x, y) == QColor(255, 255, 0)) (x < 387 ? yellowLeft : yellowRight) += 1;
    }
  }
  EXPECT_GT(yellowLeft, 2000);
  EXPECT_GT(yellowRight, 2000);
  EXPECT_NEAR(yellowLeft, yellowRight, (yellowLeft + yellowRight) / 3);
  for (int x = 0; x < 775; ++x) {
    EXPECT_EQ(img.pixelColor(x, 2), QColor(Qt::black)) << x;  // nothing above the text
  }
}

TEST(WidthFitHeight, RealFaceFillsTheWidth) {
  QImage img(10, 10, QImage::Format_RGB32);
  QPainter p(&img);
  CellFonts fonts(JapaneseGothicFamily());
  QPainterCanvas c(p, fonts);
  for (int w : {100, 775, 1920}) {
    const int h = WidthFitHeight(c, w, "おわり");
    EXPECT_GE(c.TextWidth("おわり"), w);
    c.SetFontHeight(h - 1);
    EXPECT_LT(c.TextWidth("おわり"), w) << w;
  }
}

}  // namespace
}  // namespace numbario
