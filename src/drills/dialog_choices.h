// What a setup dialog's controls hold when OK is pressed.
#pragma once

#include <array>
#include <string>

namespace numbario {

// What a dialog's controls hold when OK is pressed; each drill reads only its own fields.
struct DialogChoices {
  std::string count;            // the count field's text (addition, subtraction, three numbers, clock)
  int pattern = 0;              // the pattern item; -1 for none
  int randomOrder = 0;          // 0 "なし", 1 "あり" (numbers, composition, the two tables)
  std::array<bool, 11> rows{};  // rows[r]: table row r ticked (わり算九九 has no row 0)
  bool with0 = false;           // "０を入れる"
  bool with10 = false;          // "10を入れる"
};

}  // namespace numbario
