// The colour variables by name, and colours written as "#rrggbb".
#include "forms/color_slots.h"

#include <cstdint>
#include <cstdio>

namespace numbario {

std::span<const ColorSlot> ColorSlots() {
  static constexpr ColorSlot kSlots[] = {
      {"MColor", &DrillState::MColor},
      {"BColor", &DrillState::BColor},
      {"KColor", &DrillState::KColor},
      {"CircleColor", &DrillState::CircleColor},
      {"LHColor", &DrillState::LHColor},
      {"SHColor", &DrillState::SHColor},
      {"ClkMojiColor", &DrillState::ClkMojiColor},
      {"ClkWakuColor", &DrillState::ClkWakuColor},
      {"ClkBoardColor", &DrillState::ClkBoardColor},
      {"ClkScreenColor", &DrillState::ClkScreenColor},
  };
  return kSlots;
}

TColor DrillState::*ColorSlotNamed(std::string_view name) {
  for (const ColorSlot& slot : ColorSlots()) {
    if (slot.name == name) return slot.member;
  }
  return nullptr;
}

std::string HexOfColor(TColor color) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", RedOf(color), GreenOf(color), BlueOf(color));
  return text;
}

std::optional<TColor> ColorOfHex(std::string_view text) {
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
    rgb = rgb * 16 + digit;
  }
  return RGBColor(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

}  // namespace numbario
