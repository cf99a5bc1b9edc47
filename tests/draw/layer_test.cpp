// Layers kept as pictures: the clock put on the surface from its picture looks as drawn straight.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cstdlib>

#include "draw/faces.h"
#include "draw/japanese_font.h"
#include "draw/qpainter_canvas.h"

namespace numbario {
namespace {

QImage RenderClock(LayerCache* layers, int hour, int minute, double ratio = 1.0) {
  QImage image(static_cast<int>(500 * ratio), static_cast<int>(400 * ratio), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  DrillState s;
  SetColorDefaults(s);
  s.QuestNum = 1;
  s.QuestList[1] = {hour, minute, 0};
  StartRun(s, kClockKind);
  QPainter painter(&image);
  static CellFonts fonts(JapaneseGothicFamily());
  QPainterCanvas canvas(painter, fonts, layers);
  PaintCard(s, canvas, 500, 400);
  return image;
}

int LargestChannelDifference(const QImage& a, const QImage& b) {
  int worst = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
    }
  }
  return worst;
}

TEST(Layers, ClockFromItsPictureMatchesTheClockDrawnStraight) {
  LayerCache layers;
  for (const double ratio : {1.0, 1.25, 1.5, 1.75, 2.0}) {
    const QImage straight = RenderClock(nullptr, 10, 10, ratio);
    const QImage first = RenderClock(&layers, 10, 10, ratio);   // draws and keeps the dial
    const QImage again = RenderClock(&layers, 10, 10, ratio);   // puts the kept dial on the surface
    const QImage other = RenderClock(&layers, 4, 50, ratio);    // same dial, other hands
    EXPECT_EQ(first, again) << ratio;
    EXPECT_LE(LargestChannelDifference(straight, again), 2) << ratio;  // premultiplied rounding at edges
    EXPECT_LE(LargestChannelDifference(RenderClock(nullptr, 4, 50, ratio), other), 2) << ratio;
    EXPECT_GT(LargestChannelDifference(other, again), 100) << ratio;   // the hands did move
  }
}

// The same gate for the program's and the page's canvas: sides from 96 to 2400 pixels are kept.
TEST(Layers, OnlyLayersOfAUsefulSizeAreWorthKeeping) {
  struct Row {
    const char* catches;
    Point topLeft, bottomRight;
    bool kept;
  };
  const Row rows[] = {
      {"a side one short of the smallest", {10, 10}, {105, 200}, false},
      {"the smallest square", {10, 10}, {106, 106}, true},
      {"a 4K clock", {0, 0}, {2400, 2400}, true},
      {"a side one past the largest", {0, 0}, {2401, 500}, false},
      {"a box given the wrong way round", {200, 200}, {0, 0}, false},
      {"sides past 32 bits", {-2000000000, 0}, {2000000000, 500}, false},
  };
  for (const Row& r : rows) EXPECT_EQ(WorthKeeping(r.topLeft, r.bottomRight), r.kept) << r.catches;
}

TEST(Layers, AtMostTwoPicturesAreKept) {
  LayerCache layers;
  for (int i = 0; i < 5; ++i) layers.Store({std::to_string(i), QImage(4, 4, QImage::Format_ARGB32), QPoint(), {}});
  EXPECT_EQ(layers.Find("2"), nullptr);
  EXPECT_NE(layers.Find("3"), nullptr);
  EXPECT_NE(layers.Find("4"), nullptr);
}

}  // namespace
}  // namespace numbario
