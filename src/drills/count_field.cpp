// The count field's conversion and clamp.
#include "drills/count_field.h"

#include <limits>

#include "drills/full_width.h"

namespace numbario {

std::optional<std::int32_t> StrToIntStrict(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  // Empty text, blanks alone and a lone sign all end here, since no digit is left to read.
  if (i == text.size()) return std::nullopt;
  std::int64_t value = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // The limit is one above the int32 maximum so that "-2147483648" gets through; the same digits
    // without the minus are refused after the sign is applied. Testing after each digit also keeps
    // the 64-bit value from overflowing on long input.
    if (value > static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<std::int32_t>::max() || value < std::numeric_limits<std::int32_t>::min()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> ReadCountText(std::string_view typed) { return StrToIntStrict(FoldFullWidth(typed)); }

// 41 gives 40 and "40", -5 gives 1 and "1", and 1 to 40 pass with the field left alone.
CountOutcome ClampCount(std::int32_t n) {
  if (n > kMaxQuestCount) return {kMaxQuestCount, std::to_string(kMaxQuestCount)};
  if (n <= 0) return {1, "1"};
  return {n, std::nullopt};
}

std::string NotAnIntegerMessage(std::string_view text) {
  return "'" + std::string(text) + "' は整数ではありません.";
}

}  // namespace numbario
