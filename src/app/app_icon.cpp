// The program's icon, the same picture as data/numbario.svg.
#include "app/app_icon.h"

#include <QPainter>
#include <QPixmap>

namespace numbario {

namespace {

// Drawn on a 128-unit square, scaled to `side` pixels.
QPixmap IconPixmap(int side) {
  QPixmap pixmap(side, side);
  // A new pixmap starts with undefined contents; this keeps the area outside the rounded card
  // clear.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing, true);
  // Pen widths scale too: at side 32 the factor is 0.25, so the 4-unit border is one pixel wide.
  p.scale(side / 128.0, side / 128.0);
  p.setPen(QPen(QColor(0xf2, 0xc2, 0x30), 4));
  p.setBrush(QColor(0x1b, 0x1b, 0x1b));
  p.drawRoundedRect(QRectF(8, 18, 112, 92), 12, 12);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x33, 0xe0, 0xf0));
  // Five dots fill the first row and two the second; k = 6 lands at (45, 66).
  for (int k = 0; k < 7; ++k) p.drawEllipse(QPointF(26 + (k % 5) * 19, 44 + (k / 5) * 22), 8, 8);
  p.setPen(QPen(QColor(0xff, 0xff, 0x33), 7, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(64, 90), QPointF(92, 90));
  p.drawLine(QPointF(78, 76), QPointF(78, 104));
  p.setPen(QPen(QColor(0x4c, 0xff, 0x4c), 7, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(26, 84), QPointF(48, 84));
  p.drawLine(QPointF(26, 96), QPointF(48, 96));
  return pixmap;
}

}  // namespace

QIcon AppIcon() {
  QIcon icon;
  // Each size is drawn afresh, not shrunk from one bitmap.
  for (int side : {16, 32, 48, 128}) icon.addPixmap(IconPixmap(side));
  return icon;
}

}  // namespace numbario
