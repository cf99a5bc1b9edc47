// The card canvas of the browser edition: the 2D context of the page's canvas#card.
#pragma once

#include <cstdint>

#include "draw/canvas.h"
#include "draw/fit_text.h"

namespace numbario {

// Draws on canvas#card in device pixels. Fonts are the page's NumbarioGothic, sized by cell height
// with the face's own ratio of cell height to font size, measured once.
class WebCanvas final : public Canvas {
 public:
  explicit WebCanvas(TextFitCache* fits = nullptr);

  TextFitCache* FitCache() override { return fits_; }

  void SetPenColor(TColor color) override { penColor_ = color; }
  void SetPenWidth(std::int32_t width) override { penWidth_ = width; }
  void SetBrushColor(TColor color) override { brushColor_ = color; }
  void SetBrushStyle(BrushStyle style) override { brushStyle_ = style; }
  void SetFontHeight(std::int32_t height) override { fontHeight_ = height; }
  std::int32_t FontHeight() const override { return fontHeight_; }
  void SetFontColor(TColor color) override { fontColor_ = color; }
  void SetFontBold(bool bold) override { bold_ = bold; }

  void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
  void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
  void Polygon(std::span<const Point> points) override;
  void MoveTo(std::int32_t x, std::int32_t y) override;
  void LineTo(std::int32_t x, std::int32_t y) override;
  std::int32_t TextWidth(std::string_view text) override;
  void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override;

  // Clears the whole canvas to transparent, so the page's window colour shows.
  static void Clear();
  // Sets the canvas's backing store to w x h device pixels (which clears it).
  static void SetSize(std::int32_t w, std::int32_t h);

  // The CSS pixel size of the font whose cell is `cellHeight` pixels high; the default size for 0 or less.
  static double FontPixelSize(std::int32_t cellHeight);

 private:
  void ApplyFont();
  std::int32_t PenWidth() const { return penWidth_ > 1 ? penWidth_ : 1; }

  TextFitCache* fits_;
  TColor penColor_ = clBlack;
  std::int32_t penWidth_ = 1;
  TColor brushColor_ = clWhite;
  BrushStyle brushStyle_ = BrushStyle::Solid;
  std::int32_t fontHeight_ = 0;
  TColor fontColor_ = clBlack;
  bool bold_ = false;
  Point pos_{};
};

}  // namespace numbario
