// Full-width forms read as ASCII.
#include "drills/full_width.h"

namespace numbario {

std::string FoldFullWidth(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(utf8[k]); };
    // U+FF01..U+FF5E are EF BC 81..EF BC BF and EF BD 80..EF BD 9E.
    if (byte(i) == 0xEF && i + 2 < utf8.size()) {
      const unsigned char b1 = byte(i + 1), b2 = byte(i + 2);
      if ((b1 == 0xBC && b2 >= 0x81 && b2 <= 0xBF) || (b1 == 0xBD && b2 >= 0x80 && b2 <= 0x9E)) {
        const long cp = 0xF000L | (static_cast<long>(b1 & 0x3F) << 6) | (b2 & 0x3F);
        out.push_back(static_cast<char>(AsciiOfFullWidth(cp)));
        i += 2;
        continue;
      }
    }
    out.push_back(utf8[i]);
  }
  return out;
}

}  // namespace numbario
