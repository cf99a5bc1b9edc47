// SVG elements for the canvas's primitives.
#include "draw/svg_canvas.h"

#include <cmath>
#include <cstdio>

namespace numbario {

namespace {

// Builds an SVG picture as text. Each drawing call appends finished elements to body_, in call
// order, so later shapes cover earlier ones, and Svg() wraps them in the root element. Pen, brush
// and font settings are written into an element as it is made; a setter called afterwards changes
// only what follows.
std::string Hex(TColor c) {
  // Room for seven characters and the closing null: 0xD77800, stored blue first, gives "#0078d7".
  char out[8];
  std::snprintf(out, sizeof out, "#%02x%02x%02x", RedOf(c), GreenOf(c), BlueOf(c));
  return out;
}

std::string Escaped(std::string_view text) {
  std::string out;
  // A single pass, so the & of an inserted entity isn't escaped again; the bytes of UTF-8 kana
  // match no case and pass through.
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string Number(double v) {
  char out[32];
  // Two decimals are printed even for a whole number, so the trimming below stops at the point:
  // 100.00 becomes 100, not 1.
  std::snprintf(out, sizeof out, "%.2f", v);
  std::string s = out;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

}  // namespace

SvgCanvas::SvgCanvas(std::int32_t width, std::int32_t height, SvgFont font)
    : width_(width), height_(height), font_(std::move(font)) {}

std::string SvgCanvas::Paint() const {
  // A brush that isn't Solid must give "none", since SVG fills a shape black when fill is left
  // out.
  const std::string fill = brushStyle_ == BrushStyle::Solid ? Hex(brush_) : "none";
  return " fill=\"" + fill + "\" stroke=\"" + Hex(pen_) + "\" stroke-width=\"" +
         std::to_string(penWidth_ > 0 ? penWidth_ : 1) + "\"";
}

void SvgCanvas::Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  body_ += "<rect x=\"" + std::to_string(x1) + "\" y=\"" + std::to_string(y1) + "\" width=\"" +
           std::to_string(x2 - x1) + "\" height=\"" + std::to_string(y2 - y1) + "\"" + Paint() + "/>";
}

void SvgCanvas::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  body_ += "<ellipse cx=\"" + Number((x1 + x2) / 2.0) + "\" cy=\"" + Number((y1 + y2) / 2.0) + "\" rx=\"" +
           Number((x2 - x1) / 2.0) + "\" ry=\"" + Number((y2 - y1) / 2.0) + "\"" + Paint() + "/>";
}

void SvgCanvas::Polygon(std::span<const Point> points) {
  std::string list;
  for (const Point& p : points) list += (list.empty() ? "" : " ") + std::to_string(p.x) + "," + std::to_string(p.y);
  body_ += "<polygon points=\"" + list + "\"" + Paint() + "/>";
}

void SvgCanvas::LineTo(std::int32_t x, std::int32_t y) {
  body_ += "<line x1=\"" + std::to_string(at_.x) + "\" y1=\"" + std::to_string(at_.y) + "\" x2=\"" +
           std::to_string(x) + "\" y2=\"" + std::to_string(y) + "\" stroke=\"" + Hex(pen_) + "\" stroke-width=\"" +
           std::to_string(penWidth_ > 0 ? penWidth_ : 1) + "\" stroke-linecap=\"round\"/>";
  // The end becomes the next start, so successive LineTo calls draw a connected path.
  at_ = {x, y};
}

// The canvas is given a cell height, SVG wants the em size: 110 at cellPerEm 1.1 gives 100 px. A
// height of 0 or less counts as 16.
double SvgCanvas::FontPx() const { return (fontHeight_ > 0 ? fontHeight_ : 16) / font_.cellPerEm; }

std::int32_t SvgCanvas::TextWidth(std::string_view text) {
  if (!font_.measure) return 0;
  return static_cast<std::int32_t>(font_.measure(text, FontPx(), bold_) + 0.5);
}

InkBox SvgCanvas::TextInk(std::string_view text) {
  return {0, 0, TextWidth(text), static_cast<std::int32_t>(std::ceil(FontPx() * font_.cellPerEm))};
}

void SvgCanvas::TextOut(std::int32_t x, std::int32_t y, std::string_view text) {
  const double px = FontPx();
  if (brushStyle_ == BrushStyle::Solid) {
    body_ += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
             std::to_string(TextWidth(text)) + "\" height=\"" + Number(px * font_.cellPerEm) + "\" fill=\"" +
             Hex(brush_) + "\"/>";
  }
  // y is the top of the cell, but SVG places text by its baseline, hence the ascent: y 20 at 100
  // px and 0.88 gives 108.
  body_ += "<text x=\"" + std::to_string(x) + "\" y=\"" + Number(y + px * font_.ascentPerEm) + "\" font-size=\"" +
           Number(px) + "\"" + (bold_ ? " font-weight=\"bold\"" : "") + " fill=\"" + Hex(fontColor_) + "\">" +
           Escaped(text) + "</text>";
}

std::string SvgCanvas::Svg() const {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + std::to_string(width_) + " " +
         std::to_string(height_) + "\" font-family=\"" + Escaped(font_.family) + "\">" + body_ + "</svg>";
}

}  // namespace numbario
