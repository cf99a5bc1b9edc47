// Cards on high-density screens: sizes stay in device-independent pixels, drawing uses every
// device pixel, so edges are as sharp as at ratio 1.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "draw/faces.h"
#include "draw/japanese_font.h"
#include "draw/qpainter_canvas.h"

namespace numbario {
namespace {

// The card for 1 on the numbers drill: one aqua dot of design diameter 70 centred at (106, 150).
QImage RenderOneDot(double ratio) {
  const int w = 775;
  const int h = 484;
  QImage image(static_cast<int>(w * ratio), static_cast<int>(h * ratio), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  DrillState s;
  SetColorDefaults(s);
  s.QuestNum = 1;
  s.QuestOrder[1] = 1;
  StartRun(s, kNumbersKind);
  QPainter painter(&image);
  CellFonts fonts(JapaneseGothicFamily());
  QPainterCanvas canvas(painter, fonts);
  PaintCard(s, canvas, w, h);  // logical size, as the widget passes it
  return image;
}

struct Edge {
  int first = -1;  // first device pixel that is pure dot colour
  int last = -1;   // last one
  int blended = 0; // pixels that are neither background nor dot colour
};

Edge ScanRow(const QImage& image, int y) {
  Edge e;
  const QRgb aqua = qRgb(0, 255, 255);
  const QRgb black = qRgb(0, 0, 0);
  for (int x = 0; x < image.width() / 2; ++x) {
    const QRgb px = image.pixel(x, y);
    if (px == aqua) {
      if (e.first < 0) e.first = x;
      e.last = x;
    } else if (px != black) {
      ++e.blended;
    }
  }
  return e;
}

TEST(HighDensity, RatioTwoHasTwiceThePixelsAndSharpEdges) {
  const QImage one = RenderOneDot(1.0);
  const QImage two = RenderOneDot(2.0);
  EXPECT_EQ(two.size(), one.size() * 2);
  const Edge e1 = ScanRow(one, 150);
  const Edge e2 = ScanRow(two, 300);
  // The dot spans 71..140 logical pixels, so 142..281 device pixels at ratio 2.
  EXPECT_NEAR(e1.first, 72, 1);
  EXPECT_NEAR(e1.last, 139, 1);
  EXPECT_NEAR(e2.first, 2 * 72, 2);
  EXPECT_NEAR(e2.last, 2 * 139 + 1, 2);
  // A blurred (scaled-up) picture would have about four blended pixels per edge; a sharp one at most two.
  EXPECT_LE(e2.blended, 4);
  EXPECT_LE(e1.blended, 4);
}

}  // namespace
}  // namespace numbario
