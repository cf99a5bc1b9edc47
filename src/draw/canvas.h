// The drawing surface every card face paints on: pen, brush, font and a handful of primitives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "drills/drill_state.h"

namespace numbario {

enum class BrushStyle { Solid, Clear };

struct Point {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// The pixels a text's glyphs cover: (left, top)-(right, bottom), right and bottom excluded; empty
// when right <= left or bottom <= top (a text of blanks).
struct InkBox {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  bool empty() const { return right <= left || bottom <= top; }
  friend bool operator==(const InkBox&, const InkBox&) = default;
};

// Coordinates are pixels of the surface, origin top-left, y downward. Boxes are (x1, y1)-(x2, y2)
// with the right and bottom edge excluded. The canvas keeps pen, brush and font between calls.
class TextFitCache;

class Canvas {
 public:
  virtual ~Canvas() = default;

  // Where fitted text heights of this canvas's face are remembered; none by default.
  virtual TextFitCache* FitCache() { return nullptr; }

  virtual void SetPenColor(TColor color) = 0;
  virtual void SetPenWidth(std::int32_t width) = 0;
  virtual void SetBrushColor(TColor color) = 0;
  virtual void SetBrushStyle(BrushStyle style) = 0;

  // The height of the character cell in pixels (ascent plus descent); 0 or less is the default size.
  virtual void SetFontHeight(std::int32_t height) = 0;
  virtual std::int32_t FontHeight() const = 0;
  virtual void SetFontColor(TColor color) = 0;
  virtual void SetFontBold(bool bold) = 0;

  // Outlined with the pen, filled with the brush (unless the brush is clear).
  virtual void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) = 0;
  virtual void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) = 0;
  virtual void Polygon(std::span<const Point> points) = 0;
  virtual void MoveTo(std::int32_t x, std::int32_t y) = 0;
  virtual void LineTo(std::int32_t x, std::int32_t y) = 0;

  // Width in pixels of a UTF-8 text in the current font.
  virtual std::int32_t TextWidth(std::string_view text) = 0;
  // The pixels a UTF-8 text's glyphs cover in the current font (bold included) when written at
  // (0, 0), relative to the top-left corner of its cell: what TextOut at (x, y) covers, moved by (x, y).
  virtual InkBox TextInk(std::string_view text) = 0;
  // Writes a UTF-8 text with the top-left corner of its cell at (x, y); with a clear brush the
  // background between the glyphs stays.
  virtual void TextOut(std::int32_t x, std::int32_t y, std::string_view text) = 0;

  // Drawing that comes out the same whenever `key` is the same, all inside the box (x1, y1)-(x2, y2).
  // A canvas may keep it as a picture and put the picture on the surface instead of drawing again;
  // this one simply draws.
  virtual void Layer(std::string_view key, Point topLeft, Point bottomRight, const std::function<void(Canvas&)>& draw) {
    (void)key;
    (void)topLeft;
    (void)bottomRight;
    draw(*this);
  }
};

// Pictures of layers a canvas keeps at most, the oldest given up first; a clock card needs one.
inline constexpr std::size_t kKeptLayerPictures = 2;

}  // namespace numbario
