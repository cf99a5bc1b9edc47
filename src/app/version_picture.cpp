// The version box's picture.
#include "app/version_picture.h"

#include <QLinearGradient>
#include <QPainter>

#include "draw/japanese_font.h"
#include "drills/version.h"

namespace numbario {

// Paints the version box's picture in memory, back to front: a gradient, two rows of dots, then
// the title, version and a sample sum over them.
QImage VersionPicture() {
  // The image starts uninitialised, so the gradient has to fill all of it.
  QImage img(370, 200, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  QLinearGradient sky(0, 0, 0, 200);
  sky.setColorAt(0, QColor(255, 250, 220));
  sky.setColorAt(1, QColor(255, 222, 160));
  p.fillRect(img.rect(), sky);
  // Ten dots in two rows of five, as on the first drill's cards.
  const QColor dotColors[] = {QColor(0, 190, 220), QColor(250, 120, 60)};
  for (int k = 0; k < 10; ++k) {
    // For example, k = 7 gives row 1 and column 2, a dot centred at (96, 160).
    const int row = k / 5;
    p.setPen(Qt::NoPen);
    p.setBrush(dotColors[row]);
    p.drawEllipse(QPointF(40 + (k % 5) * 28, 132 + row * 28), 11, 11);
  }
  QFont title(JapaneseGothicFamily());
  title.setPixelSize(46);
  title.setBold(true);
  p.setFont(title);
  p.setPen(QColor(40, 70, 160));
  p.drawText(QRect(0, 14, 370, 70), Qt::AlignCenter, QStringLiteral("ナンバリオ"));
  QFont small(JapaneseGothicFamily());
  small.setPixelSize(20);
  p.setFont(small);
  p.setPen(QColor(90, 60, 30));
  // The version macro must be a string literal, since it is joined to "Ver." at compile time.
  p.drawText(QRect(180, 112, 180, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Ver." NUMBARIO_SHOWN_VERSION));
  p.drawText(QRect(180, 144, 180, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("3+4=7  12÷3=4"));
  return img;
}

}  // namespace numbario
