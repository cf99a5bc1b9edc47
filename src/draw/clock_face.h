// The analogue clock face: dial, ticks, numerals, hands and cap.
#pragma once

#include <cstdint>

#include "draw/canvas.h"
#include "drills/drill_state.h"

namespace numbario {

struct ClockColors {
  TColor minuteHand;  // LHColor
  TColor hourHand;    // SHColor
  TColor numerals;    // ClkMojiColor
  TColor outline;     // ClkWakuColor
  TColor dial;        // ClkBoardColor

  static ClockColors From(const DrillState& s) {
    return {s.LHColor, s.SHColor, s.ClkMojiColor, s.ClkWakuColor, s.ClkBoardColor};
  }
};

// Draws the clock centred at (cx, cy) with radius r pixels showing h:m (hour 0 is drawn as 12).
// Every design length goes through ScaledLen with scaleRate. The numerals are in the regular face
// whatever the canvas held; pen, brush and font are left as the drawing set them. Inputs are not
// checked: a radius below the insets draws them through the centre.
void DrawClock(Canvas& c, const ClockColors& colors, float scaleRate, std::int32_t cx, std::int32_t cy,
               std::int32_t r, std::int32_t h, std::int32_t m);

}  // namespace numbario
