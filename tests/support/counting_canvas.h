// A canvas that passes every call on to another and counts the text measurements (widths and ink
// boxes) on the way.
#pragma once

#include "draw/canvas.h"

namespace numbario {

// Wraps another canvas so that a test can see how often drawing code measures text. Calls go
// straight through, and TextWidth and TextInk add to one shared count first. Measuring that the
// inner canvas does within its own methods isn't counted, as it doesn't pass through here.
class CountingCanvas final : public Canvas {
 public:
  explicit CountingCanvas(Canvas& inner) : in_(inner) {}

  void SetPenColor(TColor c) override { in_.SetPenColor(c); }
  void SetPenWidth(std::int32_t w) override { in_.SetPenWidth(w); }
  void SetBrushColor(TColor c) override { in_.SetBrushColor(c); }
  void SetBrushStyle(BrushStyle b) override { in_.SetBrushStyle(b); }
  void SetFontHeight(std::int32_t h) override { in_.SetFontHeight(h); }
  std::int32_t FontHeight() const override { return in_.FontHeight(); }
  void SetFontColor(TColor c) override { in_.SetFontColor(c); }
  void SetFontBold(bool b) override { in_.SetFontBold(b); }
  void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override {
    in_.Rectangle(x1, y1, x2, y2);
  }
  void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override {
    in_.Ellipse(x1, y1, x2, y2);
  }
  void Polygon(std::span<const Point> points) override { in_.Polygon(points); }
  void MoveTo(std::int32_t x, std::int32_t y) override { in_.MoveTo(x, y); }
  void LineTo(std::int32_t x, std::int32_t y) override { in_.LineTo(x, y); }
  std::int32_t TextWidth(std::string_view text) override {
    ++measurements;
    return in_.TextWidth(text);
  }
  InkBox TextInk(std::string_view text) override {
    ++measurements;
    return in_.TextInk(text);
  }
  void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override { in_.TextOut(x, y, text); }
  // Hands out the inner canvas's cache rather than one of its own, so whatever that cache already
  // holds is in use here too.
  TextFitCache* FitCache() override { return in_.FitCache(); }

  // Runs on from construction; compare two readings, or set it to 0, to count one drawing.
  long measurements = 0;

 private:
  // Not owned: the inner canvas must outlive this one.
  Canvas& in_;
};

}  // namespace numbario
