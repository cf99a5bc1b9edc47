// The colour variables by name, the colours offered first in the choosers, and colours written as "#rrggbb".
#include "forms/color_slots.h"

#include <cstdint>
#include <cstdio>

namespace numbario {

std::span<const ColorSlot> ColorSlots() { return kColorSlots; }

// The result is a pointer to member, tied to no object: the caller applies it to the DrillState it
// wants to read or set.
TColor DrillState::*ColorSlotNamed(std::string_view name) {
  const ColorSlot* slot = FindColorSlot(name);
  return slot ? slot->member : nullptr;
}

std::span<const NamedColor> UniversalColors() {
  // Static, because the span returned refers to this array after the call has ended.
  static constexpr NamedColor kColors[] = {
      {"赤", RGBColor(0xFF, 0x4B, 0x00)},
      {"黄", RGBColor(0xFF, 0xF1, 0x00)},
      {"緑", RGBColor(0x03, 0xAF, 0x7A)},
      {"青", RGBColor(0x00, 0x5A, 0xFF)},
      {"空色", RGBColor(0x4D, 0xC4, 0xFF)},
      {"ピンク", RGBColor(0xFF, 0x80, 0x82)},
      {"オレンジ", RGBColor(0xF6, 0xAA, 0x00)},
      {"紫", RGBColor(0x99, 0x00, 0x99)},
      {"茶", RGBColor(0x80, 0x40, 0x00)},
      {"明るいピンク", RGBColor(0xFF, 0xCA, 0xBF)},
      {"クリーム", RGBColor(0xFF, 0xFF, 0x80)},
      {"明るい黄緑", RGBColor(0xD8, 0xF2, 0x55)},
      {"明るい空色", RGBColor(0xBF, 0xE4, 0xFF)},
      {"ベージュ", RGBColor(0xFF, 0xCA, 0x80)},
      {"明るい緑", RGBColor(0x77, 0xD9, 0xA8)},
      {"明るい紫", RGBColor(0xC9, 0xAC, 0xE6)},
      {"白", RGBColor(0xFF, 0xFF, 0xFF)},
      {"明るいグレー", RGBColor(0xC8, 0xC8, 0xCB)},
      {"グレー", RGBColor(0x84, 0x91, 0x9E)},
      {"黒", RGBColor(0x00, 0x00, 0x00)},
  };
  return kColors;
}

std::string HexOfColor(TColor color) {
  // Exactly "#rrggbb" and the closing zero: 7 + 1 characters.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", RedOf(color), GreenOf(color), BlueOf(color));
  return text;
}

std::optional<TColor> ColorOfHex(std::string_view text) {
  // One "#" at most is dropped, so "##12345" still has six characters here and is refused by the
  // loop at its second "#".
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 6) return std::nullopt;
  std::uint32_t rgb = 0;
  for (const char c : text) {
    std::uint32_t digit;
    if (c >= '0' && c <= '9') {
      digit = static_cast<std::uint32_t>(c - '0');
    } else if (c >= 'a' && c <= 'f') {
      digit = static_cast<std::uint32_t>(c - 'a' + 10);
    } else if (c >= 'A' && c <= 'F') {
      digit = static_cast<std::uint32_t>(c - 'A' + 10);
    } else {
      return std::nullopt;
    }
    // Six digits fill 24 of the 32 bits, so nothing overflows: "FF4B00" gives 0xFF4B00, taken
    // apart below as 0xFF, 0x4B and 0x00.
    rgb = rgb * 16 + digit;
  }
  return RGBColor(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

}  // namespace numbario
