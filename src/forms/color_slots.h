// The colour variables by name, the colours offered first in the choosers, and colours written as "#rrggbb".
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "drills/drill_state.h"

namespace numbario {

// The ten colour variables (kColorSlots).
std::span<const ColorSlot> ColorSlots();
// The member of the variable `name`, or nullptr.
TColor DrillState::*ColorSlotNamed(std::string_view name);

struct NamedColor {
  std::string_view name;  // in Japanese, as a teacher calls it
  TColor color;
};

// The colour-universal-design set (version 4) in screen RGB: the nine accents, the seven bases,
// then the four achromatic colours. Both editions' colour choosers offer it first, in this order.
std::span<const NamedColor> UniversalColors();

// "#rrggbb" in lower case.
std::string HexOfColor(TColor color);
// "#rrggbb" or "rrggbb", either case; nothing for any other text.
std::optional<TColor> ColorOfHex(std::string_view text);

}  // namespace numbario
