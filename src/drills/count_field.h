// The count field of the setup dialogs: its strict integer conversion and its clamp.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace numbario {

// Leading blanks, at most one sign, then one or more decimal digits and nothing after them.
// Anything else (empty text, hexadecimal forms, full-width digits, overflow) is no integer.
std::optional<std::int32_t> StrToIntStrict(std::string_view text);

// The count field's text as OK reads it: full-width digits and signs (FoldFullWidth) as their ASCII
// characters, then StrToIntStrict; a blank is still only U+0020, not the ideographic space.
std::optional<std::int32_t> ReadCountText(std::string_view typed);

struct CountOutcome {
  std::int32_t questNum;
  std::optional<std::string> fieldText;  // the text written back into the field, if any
};

// The most questions a deck with a count field holds.
inline constexpr std::int32_t kMaxQuestCount = 40;

// The common clamp to 1..kMaxQuestCount: above it gives the limit and its digits, 0 or less gives
// 1 and "1".
CountOutcome ClampCount(std::int32_t n);

// The conversion error's message for the field text, as the error box shows it.
std::string NotAnIntegerMessage(std::string_view text);

}  // namespace numbario
