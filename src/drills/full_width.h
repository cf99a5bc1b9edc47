// Full-width forms, as a Japanese input method types digits, letters and signs, read as ASCII.
#pragma once

#include <string>
#include <string_view>

namespace numbario {

// U+FF01..U+FF5E as U+0021..U+007E (their compatibility forms); any other code point as it is.
constexpr long AsciiOfFullWidth(long cp) { return cp >= 0xFF01 && cp <= 0xFF5E ? cp - 0xFEE0 : cp; }

// The UTF-8 text with each full-width form replaced by its ASCII character; every other byte,
// the ideographic space and malformed bytes included, kept as it is.
std::string FoldFullWidth(std::string_view utf8);

}  // namespace numbario
