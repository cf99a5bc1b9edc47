// The clock face.
#include "draw/clock_face.h"

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "draw/scaled_len.h"

namespace numbario {

namespace {

// pi as the nearest 80-bit extended value (64-bit significand C90FDAA22168C235).
constexpr long double kPi = 0xC90FDAA22168C235p-62L;

// Sums of pixel coordinates are formed in 64 bits and clamped, so a vast radius cannot overflow.
std::int32_t Clamp32(std::int64_t v) {
  if (v > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (v < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(v);
}

struct Dial {
  std::int32_t cx;
  std::int32_t cy;

  // The point at `length` pixels from the centre and `degrees` clockwise from 3 o'clock.
  // The radian angle is (degrees x pi) / 180 with the product first, all in extended precision.
  Point At(long double length, std::int64_t degrees) const {
    const long double radians = (static_cast<long double>(degrees) * kPi) / 180.0L;
    return {Clamp32(std::int64_t{cx} + RoundHalfEven(length * std::cos(radians))),
            Clamp32(std::int64_t{cy} + RoundHalfEven(length * std::sin(radians)))};
  }
};

// How a numeral's cell is shifted left of its anchor.
enum class Shift { None, WidthOf1, HalfWidthOf1, QuarterWidthOf11, HalfWidthOf11 };

struct NumeralPlace {
  const char* text;
  int anchor;    // k of the anchor A(k), at 6k degrees
  Shift shift;
  int raiseNum;  // the cell is raised by (raiseNum x H) div raiseDen, H the font height
  int raiseDen;
};

// In drawing order. The single digits 2 to 6 are placed by the width of "1" and "12" by that of "11".
constexpr std::array<NumeralPlace, 12> kNumerals{{
    {"1", 50, Shift::WidthOf1, 1, 6},
    {"2", 55, Shift::WidthOf1, 1, 3},
    {"3", 60, Shift::WidthOf1, 1, 2},
    {"4", 5, Shift::WidthOf1, 4, 6},
    {"5", 10, Shift::WidthOf1, 5, 6},
    {"6", 15, Shift::HalfWidthOf1, 1, 1},
    {"9", 30, Shift::None, 1, 2},
    {"8", 25, Shift::None, 4, 6},
    {"7", 20, Shift::None, 5, 6},
    {"11", 40, Shift::QuarterWidthOf11, 1, 6},
    {"10", 35, Shift::None, 1, 3},
    {"12", 45, Shift::HalfWidthOf11, 0, 1},
}};

// A hand: the centre, a side point at `side` pixels and `spread` degrees either side of the
// angle, and the tip at `tip` pixels.
void DrawHand(Canvas& c, const Dial& d, long double side, long double tip, std::int64_t angle, std::int64_t spread) {
  const std::array<Point, 4> points{Point{d.cx, d.cy}, d.At(side, angle - spread), d.At(tip, angle),
                                    d.At(side, angle + spread)};
  c.Polygon(points);
}

// The dial with its double outline, the sixty ticks and the twelve numerals: all but the hands.
void DrawDial(Canvas& c, const ClockColors& colors, float scaleRate, const Dial& d, std::int64_t radius) {
  const auto S = [scaleRate](double length) { return std::int64_t{ScaledLen(scaleRate, length)}; };
  const std::int64_t x = d.cx, y = d.cy;
  const std::int64_t inner = radius - S(5);
  c.SetPenWidth(Clamp32(S(2)));
  c.SetBrushStyle(BrushStyle::Solid);
  c.SetPenColor(colors.outline);
  c.SetBrushColor(colors.dial);
  c.Ellipse(Clamp32(x - radius), Clamp32(y - radius), Clamp32(x + radius), Clamp32(y + radius));
  c.Ellipse(Clamp32(x - inner), Clamp32(y - inner), Clamp32(x + inner), Clamp32(y + inner));

  // Sixty ticks across the ring, every fifth one thicker; tick 45 stands at 12 o'clock.
  for (std::int32_t i = 1; i <= 60; ++i) {
    c.SetPenWidth(Clamp32(i % 5 == 0 ? S(4) : S(2)));
    const Point from = d.At(static_cast<long double>(inner), 6 * i);
    const Point to = d.At(static_cast<long double>(radius), 6 * i);
    c.MoveTo(from.x, from.y);
    c.LineTo(to.x, to.y);
  }

  std::array<Point, 61> anchor{};  // 1-based: anchor[k] at 6k degrees
  const long double anchorReach = static_cast<long double>(radius - S(9));
  for (int k = 1; k <= 60; ++k) anchor[static_cast<std::size_t>(k)] = d.At(anchorReach, 6 * k);

  c.SetFontHeight(Clamp32(S(60)));
  c.SetFontBold(false);
  const std::int64_t fontHeight = c.FontHeight();
  c.SetFontColor(colors.numerals);
  c.SetBrushStyle(BrushStyle::Clear);
  const std::int64_t width1 = c.TextWidth("1");
  std::int64_t width11 = 0;
  bool measured11 = false;
  for (const NumeralPlace& n : kNumerals) {
    const Point a = anchor[static_cast<std::size_t>(n.anchor)];
    if ((n.shift == Shift::QuarterWidthOf11 || n.shift == Shift::HalfWidthOf11) && !measured11) {
      width11 = c.TextWidth("11");
      measured11 = true;
    }
    std::int64_t left = 0;
    switch (n.shift) {
      case Shift::None: left = 0; break;
      case Shift::WidthOf1: left = width1; break;
      case Shift::HalfWidthOf1: left = width1 / 2; break;
      case Shift::QuarterWidthOf11: left = width11 / 4; break;
      case Shift::HalfWidthOf11: left = width11 / 2; break;
    }
    c.TextOut(Clamp32(a.x - left), Clamp32(a.y - n.raiseNum * fontHeight / n.raiseDen), n.text);
  }
}

}  // namespace

void DrawClock(Canvas& c, const ClockColors& colors, float scaleRate, std::int32_t cx, std::int32_t cy,
               std::int32_t r, std::int32_t h, std::int32_t m) {
  const auto S = [scaleRate](double length) { return std::int64_t{ScaledLen(scaleRate, length)}; };
  const Dial d{cx, cy};
  const std::int64_t x = cx, y = cy, radius = r;

  // The dial is the same for every time: one layer per place, size, scale and colours.
  const std::int64_t outside = radius + S(4);
  std::uint32_t scaleBits;
  std::memcpy(&scaleBits, &scaleRate, sizeof scaleBits);
  const std::string key = "clock-dial " + std::to_string(cx) + " " + std::to_string(cy) + " " + std::to_string(r) +
                          " " + std::to_string(scaleBits) + " " +
                          std::to_string(colors.outline) + " " + std::to_string(colors.dial) + " " +
                          std::to_string(colors.numerals);
  c.Layer(key, Point{Clamp32(x - outside), Clamp32(y - outside)},
          Point{Clamp32(x + outside + 1), Clamp32(y + outside + 1)},
          [&](Canvas& layer) { DrawDial(layer, colors, scaleRate, d, radius); });

  c.SetPenColor(clBlack);
  c.SetPenWidth(Clamp32(S(2)));
  c.SetBrushStyle(BrushStyle::Solid);

  // Hand lengths are reals: the side points at (r - S8) / 6, the tips at 6/9 and 7/8 of r - S8.
  const std::int64_t reach = radius - S(8);
  const long double side = static_cast<long double>(reach) / 6.0L;
  const long double hourTip = static_cast<long double>(6 * reach) / 9.0L;
  const long double minuteTip = static_cast<long double>(7 * reach) / 8.0L;

  // Hours 1 to 3 count as 13 to 15 (3 o'clock is 360, not 0); the hand moves a degree every two minutes.
  const std::int64_t hour = h > 3 ? std::int64_t{h} : std::int64_t{h} + 12;
  const std::int64_t hourAngle = (hour - 3) * 30 + m / 2;
  c.SetBrushColor(colors.hourHand);
  DrawHand(c, d, side, hourTip, hourAngle, 32);

  // Minutes 0 to 15 count as 60 to 75, so the minute angle runs from 6 to 360.
  const std::int64_t minute = m > 15 ? std::int64_t{m} : std::int64_t{m} + 60;
  const std::int64_t minuteAngle = (minute - 15) * 6;
  c.SetBrushColor(colors.minuteHand);
  DrawHand(c, d, side, minuteTip, minuteAngle, 26);

  c.SetBrushColor(clWhite);
  const std::int64_t cap = S(6);
  c.Ellipse(Clamp32(x - cap), Clamp32(y - cap), Clamp32(x + cap), Clamp32(y + cap));
}

}  // namespace numbario
