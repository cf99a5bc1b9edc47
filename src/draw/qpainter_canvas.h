// The canvas on a QPainter: a widget's surface in the program, a QImage in tests and benchmarks.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>

#include "draw/canvas.h"
#include "draw/japanese_font.h"

namespace numbario {

QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);

// A fresh canvas has the window's state: 1-pixel black pen, solid brush, the window font
// (cell height 15, regular, black).
class QPainterCanvas final : public Canvas {
 public:
  QPainterCanvas(QPainter& painter, CellFonts& fonts);

  void SetPenColor(TColor color) override;
  void SetPenWidth(std::int32_t width) override;
  void SetBrushColor(TColor color) override;
  void SetBrushStyle(BrushStyle style) override;
  void SetFontHeight(std::int32_t height) override;
  std::int32_t FontHeight() const override { return fontHeight_; }
  void SetFontColor(TColor color) override;
  void SetFontBold(bool bold) override;
  void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
  void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
  void Polygon(std::span<const Point> points) override;
  void MoveTo(std::int32_t x, std::int32_t y) override;
  void LineTo(std::int32_t x, std::int32_t y) override;
  std::int32_t TextWidth(std::string_view text) override;
  void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override;
  TextFitCache* FitCache() override { return &fonts_.fitCache(); }

 private:
  void ApplyShapeTools();
  const CellFonts::Sized& CurrentFont();

  QPainter& p_;
  CellFonts& fonts_;
  QColor penColor_{Qt::black};
  std::int32_t penWidth_ = 1;
  QColor brushColor_{Qt::white};
  BrushStyle brushStyle_ = BrushStyle::Solid;
  std::int32_t fontHeight_ = 15;
  bool bold_ = false;
  QColor fontColor_{Qt::black};
  Point pos_{};
};

}  // namespace numbario
