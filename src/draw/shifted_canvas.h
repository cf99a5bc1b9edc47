// A canvas that draws on another with its origin moved: a card's picture placed on a page.
#pragma once

#include <vector>

#include "draw/canvas.h"

namespace numbario {

// Passes each call on to another canvas, adding a fixed origin to the coordinates, so a picture
// drawn from (0, 0) lands elsewhere on the page. Pens, brushes and fonts are set on the inner
// canvas itself and stay set there when this object is gone, so whoever draws next must set its
// own.
class ShiftedCanvas final : public Canvas {
 public:
  ShiftedCanvas(Canvas& inner, Point origin) : inner_(inner), o_(origin) {}

  void SetPenColor(TColor color) override { inner_.SetPenColor(color); }
  void SetPenWidth(std::int32_t width) override { inner_.SetPenWidth(width); }
  void SetBrushColor(TColor color) override { inner_.SetBrushColor(color); }
  void SetBrushStyle(BrushStyle style) override { inner_.SetBrushStyle(style); }
  void SetFontHeight(std::int32_t height) override { inner_.SetFontHeight(height); }
  std::int32_t FontHeight() const override { return inner_.FontHeight(); }
  void SetFontColor(TColor color) override { inner_.SetFontColor(color); }
  void SetFontBold(bool bold) override { inner_.SetFontBold(bold); }
  // Both corners move by the same amount, so the size is kept: with origin (75, 55), (0, 0)-(840,
  // 500) becomes (75, 55)-(915, 555).
  void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override {
    inner_.Rectangle(x1 + o_.x, y1 + o_.y, x2 + o_.x, y2 + o_.y);
  }
  void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override {
    inner_.Ellipse(x1 + o_.x, y1 + o_.y, x2 + o_.x, y2 + o_.y);
  }
  void Polygon(std::span<const Point> points) override {
    // The caller's points are read-only, so a copy is moved.
    std::vector<Point> moved(points.begin(), points.end());
    for (Point& p : moved) p = {p.x + o_.x, p.y + o_.y};
    inner_.Polygon(moved);
  }
  void MoveTo(std::int32_t x, std::int32_t y) override { inner_.MoveTo(x + o_.x, y + o_.y); }
  void LineTo(std::int32_t x, std::int32_t y) override { inner_.LineTo(x + o_.x, y + o_.y); }
  std::int32_t TextWidth(std::string_view text) override { return inner_.TextWidth(text); }
  InkBox TextInk(std::string_view text) override { return inner_.TextInk(text); }
  void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override { inner_.TextOut(x + o_.x, y + o_.y, text); }

 private:
  // Held by reference: the inner canvas must outlive this one.
  Canvas& inner_;
  Point o_;
};

}  // namespace numbario
