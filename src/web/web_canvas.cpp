// The 2D-context canvas. Integer coordinates name pixels, so shapes are drawn through pixel centres.
#include "web/web_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

// The JavaScript half, in canvas_library.js, keeps the context, the colour strings already made and
// the font last set. Colours are $00BBGGRR values; flags are 0 or 1.
extern "C" {
// Called at the start of every path below that may be the first to reach the page, so it has to
// stay harmless when repeated.
void nb_card_init();
void nb_use(const char* name, int len);
void nb_show_card(int n);
// Cell height and ascent of the face per pixel of font size. A size is a cell height divided by
// the first ratio: were it 1.5, a cell 30 high would give a 20 px font.
double nb_cell_per_pixel();
double nb_ascent_per_pixel();
void nb_set_size(int w, int h);
void nb_clear();
void nb_fill_rect(int x, int y, int w, int h, int color);
void nb_stroke_rect(double x, double y, double w, double h, int pen, int width);
void nb_ellipse(double cx, double cy, double rx, double ry, int fill, int brush, int pen, int width);
void nb_polygon(const int* xy, int n, int fill, int brush, int pen, int width);
void nb_line(double x1, double y1, double x2, double y2, int pen, int width);
double nb_text_width(double px, const char* text, int len);
void nb_ink_init();
void nb_text_ink(double px, int bold, const char* text, int len, double* out);
void nb_fill_text(double x, double baseline, double px, int bold, int color, const char* text, int len);
// Begin and end bracket the drawing of one layer. The id is given at the end, and the same id
// later puts the picture back or forgets it.
void nb_layer_begin(int x, int y, int w, int h);
void nb_layer_end(int id, int x, int y);
void nb_layer_put(int id, int x, int y);
void nb_layer_forget(int id);
}

namespace numbario {

namespace {

constexpr double kDefaultPixelSize = 15.0;

// A colour as the page's drawing functions take it: the $00BBGGRR value in a JavaScript number.
int PageColor(TColor c) { return static_cast<int>(c); }

// The choice of surface is held by the page, not by a WebCanvas: the drawing calls name no
// surface, so they land on the one used last. Clear and SetSize therefore also move where later
// drawing goes. The length travels with the name, so the view needs no terminating zero.
void UseSurface(std::string_view surface) {
  nb_card_init();
  nb_use(surface.data(), static_cast<int>(surface.size()));
}

}  // namespace

// Both caches are borrowed and must outlive the canvas. Either may be null; without `layers`,
// Layer draws everything directly.
WebCanvas::WebCanvas(TextFitCache* fits, WebLayerCache* layers, std::string_view surface)
    : fits_(fits), layers_(layers) {
  UseSurface(surface);
}

void WebCanvas::Clear(std::string_view surface) {
  UseSurface(surface);
  nb_clear();
}

void WebCanvas::SetSize(std::int32_t w, std::int32_t h, std::string_view surface) {
  UseSurface(surface);
  nb_set_size(w, h);
}

void WebCanvas::ShowCard(int n) {
  nb_card_init();
  nb_show_card(n);
}

double WebCanvas::FontPixelSize(std::int32_t cellHeight) {
  nb_card_init();
  // A new canvas has font height 0, so text drawn before SetFontHeight comes out at the default
  // size.
  if (cellHeight <= 0) return kDefaultPixelSize;
  return cellHeight / nb_cell_per_pixel();
}

SvgFont WebCanvas::PageFont() {
  nb_card_init();
  SvgFont font;
  font.family = "NumbarioGothic";
  font.cellPerEm = nb_cell_per_pixel();
  font.ascentPerEm = nb_ascent_per_pixel();
  // Nothing is captured, so the function can outlive this call. The bold flag is ignored, as in
  // TextWidth: a bold text is measured as wide as a plain one.
  font.measure = [](std::string_view text, double fontPx, bool) {
    return nb_text_width(fontPx, text.data(), static_cast<int>(text.size()));
  };
  return font;
}

// The corners may come in any order, and the right and bottom edges are left out: 10 to 20 covers
// pixels 10 to 19.
void WebCanvas::Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  const std::int32_t left = std::min(x1, x2), top = std::min(y1, y2);
  const std::int32_t w = std::abs(x2 - x1), h = std::abs(y2 - y1);
  if (tools_.brushStyle == BrushStyle::Solid && tools_.penColor == tools_.brushColor) {
    // Outline and inside in one colour (a filled screen): one fill of the box the pen reaches.
    const std::int32_t out = (PenWidth() - 1) / 2;
    // A pen 3 wide reaches one pixel outside the box, so 10 to 20 is filled from 9 up to 21.
    // Widths 1 and 2 add nothing.
    nb_fill_rect(left - out, top - out, w + 2 * out, h + 2 * out, PageColor(tools_.brushColor));
    return;
  }
  // The inside goes first, so that the outline lies over it.
  if (tools_.brushStyle == BrushStyle::Solid) nb_fill_rect(left, top, w, h, PageColor(tools_.brushColor));
  // The path runs through the centres of the edge pixels: for 10 to 20 it starts at 10.5 and is 9
  // long, ending at 19.5. An empty box would give -1, hence the lower limit of 0.
  nb_stroke_rect(left + 0.5, top + 0.5, std::max(0, w - 1), std::max(0, h - 1), PageColor(tools_.penColor), PenWidth());
}

void WebCanvas::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  // Half a pixel inward on each side puts the outline on the centres of the outermost pixels: 10
  // to 20 gives 10.5 and 19.5, so a radius of 4.5 about 15. With equal corners right falls below
  // left, and the radius is held at 0.
  const double left = std::min(x1, x2) + 0.5, right = std::max(x1, x2) - 0.5;
  const double top = std::min(y1, y2) + 0.5, bottom = std::max(y1, y2) - 0.5;
  const double rx = std::max(0.0, (right - left) / 2), ry = std::max(0.0, (bottom - top) / 2);
  nb_ellipse(left + rx, top + ry, rx, ry, tools_.brushStyle == BrushStyle::Solid, PageColor(tools_.brushColor), PageColor(tools_.penColor),
             PenWidth());
}

void WebCanvas::Polygon(std::span<const Point> points) {
  if (points.empty()) return;
  std::vector<int> xy;
  xy.reserve(points.size() * 2);
  for (const Point& p : points) {
    xy.push_back(p.x);
    xy.push_back(p.y);
  }
  // The count is of points, half the length of the array. Coordinates are passed whole, without
  // the half pixel that LineTo adds.
  nb_polygon(xy.data(), static_cast<int>(points.size()), tools_.brushStyle == BrushStyle::Solid, PageColor(tools_.brushColor),
             PageColor(tools_.penColor), PenWidth());
}

void WebCanvas::MoveTo(std::int32_t x, std::int32_t y) { pos_ = {x, y}; }

void WebCanvas::LineTo(std::int32_t x, std::int32_t y) {
  // At y = 10 a line one pixel wide centred on 10.5 fills exactly row 10; centred on 10 it would
  // straddle two rows.
  nb_line(pos_.x + 0.5, pos_.y + 0.5, x + 0.5, y + 0.5, PageColor(tools_.penColor), PenWidth());
  // The end becomes the next start, so a chain of LineTo calls needs one MoveTo.
  pos_ = {x, y};
}

std::int32_t WebCanvas::TextWidth(std::string_view text) {
  const double w = nb_text_width(FontPixelSize(tools_.fontHeight), text.data(), static_cast<int>(text.size()));
  // Rounds to the nearest pixel, as a width is not negative: 41.5 becomes 42.
  return static_cast<std::int32_t>(w + 0.5);
}

void WebCanvas::InitInk() { nb_ink_init(); }

InkBox WebCanvas::TextInk(std::string_view text) {
  const double px = FontPixelSize(tools_.fontHeight);
  // Rounded exactly as in TextOut, so that the box, measured from the point given to TextOut,
  // matches where the text is drawn.
  const double ascent = static_cast<std::int32_t>(px * nb_ascent_per_pixel() + 0.5);
  double reach[4] = {0, 0, 0, 0};  // left of the pen, right of it, above the baseline, below it
  nb_text_ink(px, tools_.bold, text.data(), static_cast<int>(text.size()), reach);
  // A text that leaves no pixels, such as spaces, has an empty box; padding it would invent ink.
  if (reach[0] + reach[1] <= 0) return {};
  // The pixels were found at 256 px: one of them scaled (a 256th of the size), and one pixel more
  // for where glyphs land, on every side.
  const double pad = 1 + px / 256;
  // Rounding goes outward on every side. At 64 px the pad is 1.25, so a reach of 0.5 to the left
  // gives -2 and one of 40.3 to the right gives 42.
  return {static_cast<std::int32_t>(std::floor(-reach[0] - pad)), static_cast<std::int32_t>(std::floor(ascent - reach[2] - pad)),
          static_cast<std::int32_t>(std::ceil(reach[1] + pad)), static_cast<std::int32_t>(std::ceil(ascent + reach[3] + pad))};
}

// `y` is the top of the cell, while the page draws from the baseline, so the rounded ascent is
// added. With a solid brush the cell behind the text is filled first; otherwise the background
// stays.
void WebCanvas::TextOut(std::int32_t x, std::int32_t y, std::string_view text) {
  const double px = FontPixelSize(tools_.fontHeight);
  const double ascent = static_cast<std::int32_t>(px * nb_ascent_per_pixel() + 0.5);
  if (tools_.brushStyle == BrushStyle::Solid) {
    // Multiplying by the ratio undoes the division in FontPixelSize, and the rounding absorbs what
    // floating point loses. It also gives a cell height when the default size is in use.
    const auto cell = static_cast<std::int32_t>(px * nb_cell_per_pixel() + 0.5);
    nb_fill_rect(x, y, TextWidth(text), cell, PageColor(tools_.brushColor));
  }
  nb_fill_text(x, y + ascent, px, tools_.bold, PageColor(tools_.fontColor), text.data(), static_cast<int>(text.size()));
}

void WebCanvas::Layer(std::string_view key, Point topLeft, Point bottomRight,
                      const std::function<void(Canvas&)>& draw) {
  if (!layers_ || !WorthKeeping(topLeft, bottomRight)) {
    draw(*this);
    return;
  }
  auto& entries = layers_->entries_;
  // Only the key is compared, so it must name everything the picture depends on, its size
  // included.
  if (const WebLayerCache::Entry* kept = entries.Find(key)) {
    nb_layer_put(kept->id, topLeft.x, topLeft.y);
    // The drawing function is not run this time, so the tools it would have left set are restored
    // for whatever is drawn next.
    tools_ = kept->after;
    return;
  }
  // The page holds the picture itself, so an entry dropped from the cache must be forgotten there
  // too. The new layer takes a fresh number from the counter, not the one given up.
  if (const auto givenUp = entries.MakeRoom()) nb_layer_forget(givenUp->id);
  const int id = layers_->nextId_++;
  nb_layer_begin(topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y);
  draw(*this);
  nb_layer_end(id, topLeft.x, topLeft.y);
  // Stored only after drawing, when tools_ holds the state that a later hit has to restore.
  entries.Store({std::string(key), id, tools_});
}

}  // namespace numbario
