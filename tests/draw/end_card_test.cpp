// The face frame's end card and background, recorded and rendered through the real painter.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "draw/faces.h"
#include "draw/fit_text.h"
#include "draw/japanese_font.h"
#include "draw/qpainter_canvas.h"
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
  s.CardKind = 9;
  PaintCard(s, c, 775, 514);
  EXPECT_TRUE(c.ops.empty());
}

TEST(CellFonts, CellHeightIsAscentPlusDescent) {
  CellFonts fonts(JapaneseGothicFamily());
  for (int h : {12, 15, 17, 60, 258, 300}) {
    const QFontMetrics fm(fonts.font(h, true));
    EXPECT_NEAR(fm.ascent() + fm.descent(), h, 1) << h;
  }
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

TEST(FitTextHeight, RealFaceFillsTheWidth) {
  QImage img(10, 10, QImage::Format_RGB32);
  QPainter p(&img);
  CellFonts fonts(JapaneseGothicFamily());
  QPainterCanvas c(p, fonts);
  for (int w : {100, 775, 1920}) {
    const int h = FitTextHeight(c, w, "おわり");
    EXPECT_GE(c.TextWidth("おわり"), w);
    c.SetFontHeight(h - 1);
    EXPECT_LT(c.TextWidth("おわり"), w) << w;
  }
}

}  // namespace
}  // namespace numbario
