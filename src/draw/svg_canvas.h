// A canvas that writes SVG: the printed worksheet of the browser edition, text kept as text.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "draw/canvas.h"

namespace numbario {

// How the face's cell height (ascent plus descent) relates to the font size, and how wide a text
// comes out, as the front end's font measures it.
struct SvgFont {
  std::string family;
  double cellPerEm = 1.0;    // cell height of a 1 px font
  double ascentPerEm = 0.88;  // ascent of a 1 px font
  std::function<double(std::string_view text, double fontPx, bool bold)> measure;
};

class SvgCanvas final : public Canvas {
 public:
  SvgCanvas(std::int32_t width, std::int32_t height, SvgFont font);

  void SetPenColor(TColor color) override { pen_ = color; }
  void SetPenWidth(std::int32_t width) override { penWidth_ = width; }
  void SetBrushColor(TColor color) override { brush_ = color; }
  void SetBrushStyle(BrushStyle style) override { brushStyle_ = style; }
  void SetFontHeight(std::int32_t height) override { fontHeight_ = height; }
  std::int32_t FontHeight() const override { return fontHeight_; }
  void SetFontColor(TColor color) override { fontColor_ = color; }
  void SetFontBold(bool bold) override { bold_ = bold; }
  void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
  void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
  void Polygon(std::span<const Point> points) override;
  void MoveTo(std::int32_t x, std::int32_t y) override { at_ = {x, y}; }
  void LineTo(std::int32_t x, std::int32_t y) override;
  std::int32_t TextWidth(std::string_view text) override;
  // Only advances are known here, no outlines: the whole cell stands for the ink.
  InkBox TextInk(std::string_view text) override;
  void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override;

  // The picture so far as one <svg> element whose user units are the canvas's pixels.
  std::string Svg() const;

 private:
  double FontPx() const;
  std::string Paint() const;

  std::int32_t width_;
  std::int32_t height_;
  SvgFont font_;
  std::string body_;
  TColor pen_ = clBlack;
  std::int32_t penWidth_ = 1;
  TColor brush_ = clWhite;
  BrushStyle brushStyle_ = BrushStyle::Solid;
  std::int32_t fontHeight_ = 0;
  TColor fontColor_ = clBlack;
  bool bold_ = false;
  Point at_{};
};

}  // namespace numbario
