// The canvas on a QPainter: a widget's surface in the program, a QImage in tests and benchmarks.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "draw/canvas.h"
#include "draw/japanese_font.h"
#include "draw/layer_cache.h"

namespace numbario {

// The pen, brush and font a canvas holds between calls.
struct CanvasTools {
  QColor penColor{Qt::black};
  std::int32_t penWidth = 1;
  QColor brushColor{Qt::white};
  BrushStyle brushStyle = BrushStyle::Solid;
  std::int32_t fontHeight = 15;
  bool bold = false;
  QColor fontColor{Qt::black};
};

// A layer's picture in device pixels, and where it goes on the device.
struct LayerPicture {
  std::string key;
  QImage image;
  QPoint at;
  CanvasTools after;  // what drawing the layer leaves set
};
using LayerCache = LayerPictures<LayerPicture>;

QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);
// UTF-8 text as a QString: the one way from the drills' and the description's text to Qt.
QString ToQString(std::string_view text);

// A fresh canvas has the window's state: 1-pixel black pen, solid brush, the window font
// (cell height 15, regular, black).
class QPainterCanvas final : public Canvas {
 public:
  // With a layer cache, layers are drawn once and then put on the surface as pictures.
  QPainterCanvas(QPainter& painter, CellFonts& fonts, LayerCache* layers = nullptr);

  void SetPenColor(TColor color) override;
  void SetPenWidth(std::int32_t width) override;
  void SetBrushColor(TColor color) override;
  void SetBrushStyle(BrushStyle style) override;
  void SetFontHeight(std::int32_t height) override;
  std::int32_t FontHeight() const override { return tools_.fontHeight; }
  void SetFontColor(TColor color) override;
  void SetFontBold(bool bold) override;
  void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
  void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
  void Polygon(std::span<const Point> points) override;
  void MoveTo(std::int32_t x, std::int32_t y) override;
  void LineTo(std::int32_t x, std::int32_t y) override;
  std::int32_t TextWidth(std::string_view text) override;
  InkBox TextInk(std::string_view text) override;
  void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override;
  TextFitCache* FitCache() override { return &fonts_.fitCache(); }
  void Layer(std::string_view key, Point topLeft, Point bottomRight,
             const std::function<void(Canvas&)>& draw) override;

 private:
  void ApplyShapeTools();
  const CellFonts::Sized& CurrentFont();

  QPainter& p_;
  CellFonts& fonts_;
  LayerCache* layers_;
  CanvasTools tools_;
  Point pos_{};
};

}  // namespace numbario
