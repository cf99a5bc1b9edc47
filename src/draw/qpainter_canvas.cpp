// The QPainter canvas. Integer coordinates name pixels, so shapes are drawn through pixel centres.
#include "draw/qpainter_canvas.h"

#include <QFontMetrics>
#include <QPolygonF>
#include <QString>
#include <algorithm>
#include <vector>

namespace numbario {

namespace {

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The box (x1, y1)-(x2, y2) with right and bottom excluded, as a path through pixel centres.
QRectF CentreBox(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  const double left = std::min(x1, x2), right = std::max(x1, x2);
  const double top = std::min(y1, y2), bottom = std::max(y1, y2);
  return QRectF(left + 0.5, top + 0.5, std::max(0.0, right - left - 1.0), std::max(0.0, bottom - top - 1.0));
}

QPointF Centre(std::int32_t x, std::int32_t y) { return QPointF(x + 0.5, y + 0.5); }

}  // namespace

QColor ToQColor(TColor color) {
  return QColor(static_cast<int>(RedOf(color)), static_cast<int>(GreenOf(color)), static_cast<int>(BlueOf(color)));
}

TColor FromQColor(const QColor& color) {
  return RGBColor(static_cast<std::uint32_t>(color.red()), static_cast<std::uint32_t>(color.green()),
                  static_cast<std::uint32_t>(color.blue()));
}

QPainterCanvas::QPainterCanvas(QPainter& painter, CellFonts& fonts) : p_(painter), fonts_(fonts) {
  p_.setRenderHint(QPainter::Antialiasing, true);
  p_.setRenderHint(QPainter::TextAntialiasing, true);
}

void QPainterCanvas::SetPenColor(TColor color) { penColor_ = ToQColor(color); }
void QPainterCanvas::SetPenWidth(std::int32_t width) { penWidth_ = width; }
void QPainterCanvas::SetBrushColor(TColor color) { brushColor_ = ToQColor(color); }
void QPainterCanvas::SetBrushStyle(BrushStyle style) { brushStyle_ = style; }
void QPainterCanvas::SetFontHeight(std::int32_t height) { fontHeight_ = height; }
void QPainterCanvas::SetFontColor(TColor color) { fontColor_ = ToQColor(color); }
void QPainterCanvas::SetFontBold(bool bold) { bold_ = bold; }

void QPainterCanvas::ApplyShapeTools() {
  // A pen of width 0 or 1 draws one pixel wide.
  QPen pen(penColor_, std::max(1, penWidth_), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p_.setPen(pen);
  p_.setBrush(brushStyle_ == BrushStyle::Solid ? QBrush(brushColor_) : QBrush(Qt::NoBrush));
}

void QPainterCanvas::Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  if (brushStyle_ == BrushStyle::Solid) {
    p_.fillRect(QRect(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)), brushColor_);
  }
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

const CellFonts::Sized& QPainterCanvas::CurrentFont() { return fonts_.sized(fontHeight_, bold_); }

std::int32_t QPainterCanvas::TextWidth(std::string_view text) {
  return CurrentFont().metrics.horizontalAdvance(ToQString(text));
}

void QPainterCanvas::TextOut(std::int32_t x, std::int32_t y, std::string_view text) {
  const CellFonts::Sized& sized = CurrentFont();
  const QFont& font = sized.font;
  const QFontMetrics& fm = sized.metrics;
  const QString s = ToQString(text);
  if (brushStyle_ == BrushStyle::Solid) {
    p_.fillRect(QRect(x, y, fm.horizontalAdvance(s), fm.ascent() + fm.descent()), brushColor_);
  }
  p_.setFont(font);
  p_.setPen(fontColor_);
  p_.drawText(QPointF(x, y + fm.ascent()), s);
}

}  // namespace numbario
