// The QPainter canvas. Integer coordinates name pixels, so shapes are drawn through pixel centres.
#include "draw/qpainter_canvas.h"

#include <QFontMetrics>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <vector>

namespace numbario {

namespace {

// The box (x1, y1)-(x2, y2) with right and bottom excluded, as a path through pixel centres.
QRectF CentreBox(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  const double left = std::min(x1, x2), right = std::max(x1, x2);
  const double top = std::min(y1, y2), bottom = std::max(y1, y2);
  return QRectF(left + 0.5, top + 0.5, std::max(0.0, right - left - 1.0), std::max(0.0, bottom - top - 1.0));
}

QPointF Centre(std::int32_t x, std::int32_t y) { return QPointF(x + 0.5, y + 0.5); }

}  // namespace

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QColor ToQColor(TColor color) {
  return QColor(static_cast<int>(RedOf(color)), static_cast<int>(GreenOf(color)), static_cast<int>(BlueOf(color)));
}

TColor FromQColor(const QColor& color) {
  return RGBColor(static_cast<std::uint32_t>(color.red()), static_cast<std::uint32_t>(color.green()),
                  static_cast<std::uint32_t>(color.blue()));
}

QPainterCanvas::QPainterCanvas(QPainter& painter, CellFonts& fonts, LayerCache* layers)
    : p_(painter), fonts_(fonts), layers_(layers) {
  p_.setRenderHint(QPainter::Antialiasing, true);
  p_.setRenderHint(QPainter::TextAntialiasing, true);
}

void QPainterCanvas::SetPenColor(TColor color) { tools_.penColor = ToQColor(color); }
void QPainterCanvas::SetPenWidth(std::int32_t width) { tools_.penWidth = width; }
void QPainterCanvas::SetBrushColor(TColor color) { tools_.brushColor = ToQColor(color); }
void QPainterCanvas::SetBrushStyle(BrushStyle style) { tools_.brushStyle = style; }
void QPainterCanvas::SetFontHeight(std::int32_t height) { tools_.fontHeight = height; }
void QPainterCanvas::SetFontColor(TColor color) { tools_.fontColor = ToQColor(color); }
void QPainterCanvas::SetFontBold(bool bold) { tools_.bold = bold; }

void QPainterCanvas::ApplyShapeTools() {
  // A pen of width 0 or 1 draws one pixel wide.
  QPen pen(tools_.penColor, std::max(1, tools_.penWidth), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p_.setPen(pen);
  p_.setBrush(tools_.brushStyle == BrushStyle::Solid ? QBrush(tools_.brushColor) : QBrush(Qt::NoBrush));
}

void QPainterCanvas::Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  const QRect box(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
  if (tools_.brushStyle == BrushStyle::Solid && tools_.penColor == tools_.brushColor) {
    // Outline and inside in one colour (a filled screen): one fill of the box the pen reaches.
    const int out = (std::max(1, tools_.penWidth) - 1) / 2;
    p_.fillRect(box.adjusted(-out, -out, out, out), tools_.brushColor);
    return;
  }
  if (tools_.brushStyle == BrushStyle::Solid) p_.fillRect(box, tools_.brushColor);
  ApplyShapeTools();
  p_.setBrush(Qt::NoBrush);
  p_.drawRect(CentreBox(x1, y1, x2, y2));
}

void QPainterCanvas::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  ApplyShapeTools();
  p_.drawEllipse(CentreBox(x1, y1, x2, y2));
}

void QPainterCanvas::Polygon(std::span<const Point> points) {
  ApplyShapeTools();
  QPolygonF poly;
  poly.reserve(static_cast<qsizetype>(points.size()));
  for (const Point& pt : points) poly << Centre(pt.x, pt.y);
  p_.drawPolygon(poly);
}

void QPainterCanvas::MoveTo(std::int32_t x, std::int32_t y) { pos_ = {x, y}; }

void QPainterCanvas::LineTo(std::int32_t x, std::int32_t y) {
  ApplyShapeTools();
  p_.drawLine(Centre(pos_.x, pos_.y), Centre(x, y));
  pos_ = {x, y};
}

const CellFonts::Sized& QPainterCanvas::CurrentFont() { return fonts_.sized(tools_.fontHeight, tools_.bold); }

std::int32_t QPainterCanvas::TextWidth(std::string_view text) { return CurrentFont().width(ToQString(text)); }

InkBox QPainterCanvas::TextInk(std::string_view text) {
  const CellFonts::Sized& sized = CurrentFont();
  // The glyphs' outlines as drawn (a synthesized bold included), baseline at the cell's ascent.
  QPainterPath path;
  path.addText(QPointF(0, sized.metrics.ascent()), sized.font, ToQString(text));
  const QRectF box = path.boundingRect();
  if (box.isEmpty()) return {};
  // Antialiasing touches every pixel the outline's box reaches into, and small glyphs drawn from
  // the glyph cache land on whole pixels: one pixel more on every side.
  return {static_cast<std::int32_t>(std::floor(box.left() * sized.scale)) - 1,
          static_cast<std::int32_t>(std::floor(box.top() * sized.scale)) - 1,
          static_cast<std::int32_t>(std::ceil(box.right() * sized.scale)) + 1,
          static_cast<std::int32_t>(std::ceil(box.bottom() * sized.scale)) + 1};
}

void QPainterCanvas::TextOut(std::int32_t x, std::int32_t y, std::string_view text) {
  const CellFonts::Sized& sized = CurrentFont();
  const QString s = ToQString(text);
  if (tools_.brushStyle == BrushStyle::Solid) {
    p_.fillRect(QRectF(x, y, sized.width(s), std::round(sized.cell())), tools_.brushColor);
  }
  p_.setFont(sized.font);
  p_.setPen(tools_.fontColor);
  if (sized.scale == 1.0) {
    p_.drawText(QPointF(x, y + sized.ascent()), s);
    return;
  }
  const QTransform before = p_.worldTransform();
  p_.setWorldTransform(QTransform(before).translate(x, y).scale(sized.scale, sized.scale));
  p_.drawText(QPointF(0, sized.metrics.ascent()), s);
  p_.setWorldTransform(before);
}

void QPainterCanvas::Layer(std::string_view key, Point topLeft, Point bottomRight,
                           const std::function<void(Canvas&)>& draw) {
  if (!layers_ || !WorthKeeping(topLeft, bottomRight)) {
    draw(*this);
    return;
  }
  const QTransform& t = p_.worldTransform();
  if (t.type() > QTransform::TxTranslate) {
    draw(*this);
    return;
  }
  const qreal ratio = p_.device() ? p_.device()->devicePixelRatioF() : 1.0;
  // The picture covers whole device pixels and is put back on exactly those, so on a screen with a
  // fractional pixel ratio it sits where drawing straight would have put every pixel.
  const QPointF deviceTopLeft = (QPointF(topLeft.x, topLeft.y) + QPointF(t.dx(), t.dy())) * ratio;
  const QPointF deviceBottomRight = (QPointF(bottomRight.x, bottomRight.y) + QPointF(t.dx(), t.dy())) * ratio;
  const QPoint from(static_cast<int>(std::floor(deviceTopLeft.x())), static_cast<int>(std::floor(deviceTopLeft.y())));
  const QPoint to(static_cast<int>(std::ceil(deviceBottomRight.x())), static_cast<int>(std::ceil(deviceBottomRight.y())));
  // The key names the drawing; the picture also depends on the pixel ratio and on where it lands.
  std::string fullKey(key);
  fullKey += "|" + std::to_string(ratio) + "|" + std::to_string(t.dx()) + "," + std::to_string(t.dy());
  const LayerCache::Picture* picture = layers_->Find(fullKey);
  if (!picture) {
    CanvasTools after;
    // One picture pixel per device pixel.
    QImage image(QSize(to.x() - from.x(), to.y() - from.y()), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
      QPainter layerPainter(&image);
      layerPainter.scale(ratio, ratio);
      layerPainter.translate(t.dx() - from.x() / ratio, t.dy() - from.y() / ratio);
      QPainterCanvas layer(layerPainter, fonts_);
      layer.tools_ = tools_;
      draw(layer);
      after = layer.tools_;
    }
    layers_->Store({fullKey, std::move(image), from, after});
    picture = layers_->Find(fullKey);
  }
  // Put on the surface in device pixels.
  const QTransform before = p_.worldTransform();
  p_.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
  p_.drawImage(picture->at, picture->image);
  p_.setWorldTransform(before);
  // What the layer leaves set is what drawing straight would have left.
  tools_ = picture->after;
}

}  // namespace numbario
