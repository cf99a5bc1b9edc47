// A canvas that records every call, with a scripted text measure and ink, for exact-coordinate tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "draw/canvas.h"
#include "drills/card_text.h"

namespace numbario::testing {

struct Op {
  enum Kind { Rectangle, Ellipse, Polygon, Line, Text } kind;
  std::vector<Point> points;  // box corners, polygon points, line ends, or the text's top-left
  TColor pen = 0;
  std::int32_t penWidth = 0;
  TColor brush = 0;
  BrushStyle brushStyle = BrushStyle::Solid;
  std::int32_t fontHeight = 0;
  bool bold = false;
  TColor fontColor = 0;
  std::string text;
  InkBox ink;  // of a text, where TextOut put it on the surface
};

class RecordingCanvas final : public Canvas {
 public:
  // width(text, fontHeight, bold): by default half the height per half-width cell.
  using Measure = std::function<std::int32_t(std::string_view, std::int32_t, bool)>;
  // ink(text, fontHeight, bold), from the cell's top-left: by default the cell (as wide as the
  // text) less a tenth of the height on every side. A text written is recorded with its ink, unless
  // only the measure is scripted (so that its calls stay the canvas's own measuring).
  using Ink = std::function<InkBox(std::string_view, std::int32_t, bool)>;

  RecordingCanvas() = default;
  explicit RecordingCanvas(Measure measure, Ink ink = nullptr) : measure_(std::move(measure)), ink_(std::move(ink)) {}

  void SetPenColor(TColor c) override { pen_ = c; }
  void SetPenWidth(std::int32_t w) override { penWidth_ = w; }
  void SetBrushColor(TColor c) override { brush_ = c; }
  void SetBrushStyle(BrushStyle s) override { brushStyle_ = s; }
  void SetFontHeight(std::int32_t h) override { fontHeight_ = h; }
  std::int32_t FontHeight() const override { return fontHeight_; }
  void SetFontColor(TColor c) override { fontColor_ = c; }
  void SetFontBold(bool b) override { bold_ = b; }

  void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override {
    Record(Op::Rectangle, {{x1, y1}, {x2, y2}});
  }
  void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override {
    Record(Op::Ellipse, {{x1, y1}, {x2, y2}});
  }
  void Polygon(std::span<const Point> points) override { Record(Op::Polygon, {points.begin(), points.end()}); }
  void MoveTo(std::int32_t x, std::int32_t y) override { pos_ = {x, y}; }
  void LineTo(std::int32_t x, std::int32_t y) override {
    Record(Op::Line, {pos_, {x, y}});
    pos_ = {x, y};
  }
  std::int32_t TextWidth(std::string_view text) override {
    ++measurements;
    if (measure_) return measure_(text, fontHeight_, bold_);
    return HalfWidthCells(text) * fontHeight_ / 2;
  }
  InkBox TextInk(std::string_view text) override {
    ++measurements;
    return InkOf(text);
  }
  void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override {
    Record(Op::Text, {{x, y}});
    ops.back().text = std::string(text);
    if (measure_ && !ink_) return;
    const InkBox ink = InkOf(text);
    ops.back().ink = {ink.left + x, ink.top + y, ink.right + x, ink.bottom + y};
  }

  std::vector<Op> ops;
  int measurements = 0;

  std::vector<Op> OfKind(Op::Kind kind) const {
    std::vector<Op> out;
    for (const Op& op : ops) {
      if (op.kind == kind) out.push_back(op);
    }
    return out;
  }

 private:
  void Record(Op::Kind kind, std::vector<Point> points) {
    Op op{kind, std::move(points), pen_, penWidth_, brush_, brushStyle_, fontHeight_, bold_, fontColor_, {}, {}};
    ops.push_back(std::move(op));
  }

  InkBox InkOf(std::string_view text) {
    if (ink_) return ink_(text, fontHeight_, bold_);
    const std::int32_t inset = fontHeight_ / 10;
    const std::int32_t w = measure_ ? measure_(text, fontHeight_, bold_) : HalfWidthCells(text) * fontHeight_ / 2;
    return {inset, inset, w - inset, fontHeight_ - inset};
  }

  Measure measure_;
  Ink ink_;
  // These apply to anything drawn before the matching setter is called. They differ from Op's own
  // defaults, for example pen width 1 against 0.
  TColor pen_ = 0;
  std::int32_t penWidth_ = 1;
  TColor brush_ = 0x00FFFFFF;
  BrushStyle brushStyle_ = BrushStyle::Solid;
  std::int32_t fontHeight_ = 15;
  bool bold_ = false;
  TColor fontColor_ = 0;
  Point pos_{};
};

}  // namespace numbario::testing
