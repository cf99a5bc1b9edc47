// Shared card texts and the half-width cell count.
#include "drills/card_text.h"

namespace numbario {

std::string AnswerText(std::int32_t n) { return "  " + std::to_string(n) + "  "; }

int HalfWidthCells(std::string_view utf8) {
  int cells = 0;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    std::size_t len = 1;
    char32_t cp = lead;
    // The lead byte gives the sequence length and the top bits of the code point: "×" is C3 97, so
    // 0x03 shifted by six plus 0x17 makes 0xD7, which counts 2 cells.
    if (lead >= 0xF0) {
      len = 4;
      cp = lead & 0x07u;
    } else if (lead >= 0xE0) {
      len = 3;
      cp = lead & 0x0Fu;
    } else if (lead >= 0xC0) {
      len = 2;
      cp = lead & 0x1Fu;
    }
    // The test on i + k stops a sequence cut off at the end of the text from reading past it.
    for (std::size_t k = 1; k < len && i + k < utf8.size(); ++k) {
      cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
    }
    i += len;
    const bool halfWidth = cp < 0x80 || (cp >= 0xFF61 && cp <= 0xFF9F);
    cells += halfWidth ? 1 : 2;
  }
  return cells;
}

std::string WithoutBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  // Text of blanks alone must leave here, since substr throws when it starts at npos.
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

}  // namespace numbario
