// The canvases of the browser edition: the 2D context of the page's card, or of any canvas of the page.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "draw/canvas.h"
#include "draw/fit_text.h"
#include "draw/layer_cache.h"
#include "draw/svg_canvas.h"

namespace numbario {

// Pen, brush and font as the canvas holds them between calls.
struct WebCanvasTools {
  TColor penColor = clBlack;
  std::int32_t penWidth = 1;
  TColor brushColor = clWhite;
  BrushStyle brushStyle = BrushStyle::Solid;
  std::int32_t fontHeight = 0;
  TColor fontColor = clBlack;
  bool bold = false;
};

// Pictures of layers already drawn, kept by the page as canvases; few, since a clock needs one.
class WebLayerCache {
 private:
  friend class WebCanvas;
  struct Entry {
    std::string key;
    int id;               // the page's name for the picture
    WebCanvasTools after;  // what drawing the layer leaves set
  };
  LayerPictures<Entry> entries_;
  int nextId_ = 1;
};

// The page's card, as the canvas library names it whatever its element id: the card's canvas shown now.
inline constexpr std::string_view kCardSurface = "card";
// The card's three stacked canvases, by the surface numbers of FaceSurfaces (draw/faces_ahead.h).
inline constexpr std::string_view kCardSurfaces[] = {"card:0", "card:1", "card:2"};

// Draws in device pixels on the card, or on the page's canvas whose id is `surface` (a spare canvas,
// a tile). Fonts are the page's NumbarioGothic, sized by cell height with the face's own ratio of
// cell height to font size, measured once. One WebCanvas draws at a time.
class WebCanvas final : public Canvas {
 public:
  explicit WebCanvas(TextFitCache* fits = nullptr, WebLayerCache* layers = nullptr,
                     std::string_view surface = kCardSurface);

  TextFitCache* FitCache() override { return fits_; }

  void SetPenColor(TColor color) override { tools_.penColor = color; }
  void SetPenWidth(std::int32_t width) override { tools_.penWidth = width; }
  void SetBrushColor(TColor color) override { tools_.brushColor = color; }
  void SetBrushStyle(BrushStyle style) override { tools_.brushStyle = style; }
  void SetFontHeight(std::int32_t height) override { tools_.fontHeight = height; }
  std::int32_t FontHeight() const override { return tools_.fontHeight; }
  void SetFontColor(TColor color) override { tools_.fontColor = color; }
  void SetFontBold(bool bold) override { tools_.bold = bold; }

  void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
  void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
  void Polygon(std::span<const Point> points) override;
  void MoveTo(std::int32_t x, std::int32_t y) override;
  void LineTo(std::int32_t x, std::int32_t y) override;
  std::int32_t TextWidth(std::string_view text) override;
  // From the pixels the engine writes (canvas_library.js); needs InitInk first.
  InkBox TextInk(std::string_view text) override;
  void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override;
  // Kept as a picture on the page when there is a layer cache and the box is of a useful size.
  void Layer(std::string_view key, Point topLeft, Point bottomRight,
             const std::function<void(Canvas&)>& draw) override;

  // Makes what TextInk writes texts on; once per module, before any drawing.
  static void InitInk();
  // Clears the whole canvas to transparent, so the page's window colour shows.
  static void Clear(std::string_view surface = kCardSurface);
  // Sets the canvas's backing store to w x h device pixels (which clears it).
  static void SetSize(std::int32_t w, std::int32_t h, std::string_view surface = kCardSurface);
  // Makes the card's surface `n` (of kCardSurfaces) the one seen, and kCardSurface from now on.
  static void ShowCard(int n);

  // The CSS pixel size of the font whose cell is `cellHeight` pixels high; the default size for 0 or less.
  static double FontPixelSize(std::int32_t cellHeight);

  // The page's face for an SvgCanvas: its family, cell and ascent, and its advances as measured here.
  static SvgFont PageFont();

 private:
  std::int32_t PenWidth() const { return tools_.penWidth > 1 ? tools_.penWidth : 1; }

  TextFitCache* fits_;
  WebLayerCache* layers_;
  WebCanvasTools tools_;
  Point pos_{};
};

}  // namespace numbario
